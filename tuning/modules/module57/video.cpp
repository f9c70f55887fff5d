// Module 57 in the video nodes and their ispnn leaves, which put all 32 records to use.
#include "modules/module57/layout.h"
#include "modules/module57/writers.h"
#include "standins/module57/standins.h"

namespace pq::tuning::module57 {
namespace {

void set_video_levels(Module& m) {
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_each(kRecords.range(7, 17), kLevel,
               {650, 900, 1'200, 1'600, 2'200, 2'800, 3'200, 4'000, 4'800, 6'400, 12'800});
    // No record serves the levels between 750 and 800.
    m.set(kRecords[7], kBand, {550, 750});
    m.set_each(kRecords.range(8, 17), kBand,
               bands({800, 1'000, 1'400, 1'900, 2'500, 3'150, 3'950, 4'750, 5'950, 9'600, 12'800}));
}

void video_common(Module& m) {
    set_video_levels(m);
    m.set_words(kRecords.pick({0, 1, 2, 4, 5, through(7, 17)}), {{404, {60, 120, 152}}});
    m.set_words(kRecords.pick({through(0, 7), through(11, 18)}),
                {{668, {-5, -11}}, {692, {2, 31}}});
    m.set_words(kRecords.all(), {{704, 8'192}, {740, 8'192}});
    m.set_words(kRecords.range(20, 31), {{48, {64, 32}}, {124, 48}, {496, 1}});

    m.set(kTailByte, 1);
    m.set(kTailWord, 3);
    // The leading words move on by one row, the last coming round to the front.
    const Table leads = m.get(kTailRows.all(), kTailLead);
    m.set_each(kTailRows.all(), kTailLead, {leads[9], leads.slice(0, 9)});
    m.set(kTailRows.range(1, 2), kTailValues, repeat(80, 16));
}

}

void video(Module& m) {
    standin::module57::video(m);
    video_common(m);
    m.set_each(kTailRows.range(1, 2), kTailLead, {2'048, 5'120});
}

void ispnn(Module& m) {
    standin::module57::ispnn(m);
    video_common(m);
    m.set(kTailRows.range(1, 2), kTailValues, repeat(512, 12));
}

}
