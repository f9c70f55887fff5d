// Module 57 in the default image.
#include "modules/module57/settings.h"
#include "modules/module57/writers.h"
#include "standins/module57/standins.h"

namespace pq::tuning::module57 {
namespace {

void set_levels(Module& m) {
    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.all(), kLevel, default_levels());
    m.set_each(kRecords.range(0, 17), kBand,
               bands({{50, 75, 125, 175, 250, 350, 450, 550, 650, 750},
                      {1'000, 1'400, 1'900, 2'500, 3'150, 4'250, 5'500, 7'200, 10'400}}));
    m.set(kRecords.range(18, 31), kBand, {10'400, 12'800});
}

void set_tail(Module& m) {
    m.set(kTailWord, 2);
    // Tenths of 1'024, rounded.
    m.set_each(kTailRows.all(), kTailLead,
               tabulate(kTailRows.count, [](int row) { return (1'024 * (row + 1) + 5) / 10; }));
    m.set(kTailRows.all(), kTailValues, repeat(1'024, 18));
}

}

void defaults(Module& m) {
    set_levels(m);
    set_tail(m);

    // Wherever a landscape leaf changes nothing, the default holds the landscape value.
    set_landscape_words(m);
    standin::module57::default_departures(m);

    m.set(tuned_records(), kMatrix, default_matrix());
    m.set(kRecords.range(20, 31), kMatrix, repeat(6, kMatrixSize));
    m.set_words(kRecords[0], {{52, 18}});
    m.set_words(kRecords.pick({1, 13}), {{112, 0}});
    m.set_words(kRecords[3], {capture_28(), {116, 0}});
    m.set_words(kRecords.range(3, 5), {capture_536()});
    set_record7_376(m, kRecords[7]);
    m.set_words(kRecords.range(0, 5), {{456, 8}});
    m.set_words(kRecords.range(7, 31), {{456, 8}});
    m.set_words(kRecords[11], {{704, 1'024}, {740, 1'024}});
    m.set_words(kRecords.range(19, 31), {{600, 1}, {656, {-2, -4, -6, 0, 10, 24}}});
    m.set_words(kRecords.all(), {{800, {32, 32}}});
}

}
