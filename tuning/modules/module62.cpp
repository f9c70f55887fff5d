#include "modules/module62.h"

#include "modules/level_ladders.h"
#include "standins/module62.h"

namespace pq::tuning::module62 {
namespace {

void defaults(Module& m) {
    standin::module62::defaults(m);
    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.all(), kLevel, default_levels());
}

void preview(Module& m) {
    standin::module62::preview(m);
    m.set_each(kRecords.all(), kLevel, ladder::preview());
    m.set(kRecords.range(20, 31), kPairA, {63, 63});
    m.set(kRecords.range(20, 31), kPairB, {63, 63});
    m.set(kRecords[19], kFalloffA, {64, 64, 64});
    m.set(kRecords[19], u8{kFalloffA.offset + 5}, {48, 24, 16, 8, 4, 2, 1});
    m.set(kRecords.pick({8, 16, 17}), kShortPairA, {16, 24});
    m.set(kRecords.pick({8, 14, 15}), kShortPairB, {16, 24});
    m.set(kRecords[19], kShortPairA, {0, 0});
    m.set(kRecords.range(18, 19), kShortPairB, {0, 0});
    m.set_each(kRecords.all(), i32{628}, {repeat(8'192, 12), repeat(3'072, 20)});
    m.set_words(kRecords.range(0, 20), {{632, 2'000}, {644, {100, 3'000}}});
    m.set(kRecords.range(21, 31), i32{648}, 0);
}

void video(Module& m) {
    standin::module62::video(m);
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_words(kRecords.range(0, 20), {{40, 50}, {628, {8'192, 8'192}}, {644, {100, 3'000}}});
    m.set(kRecords[0], kFalloffA, {64, 48, 32, 16, 8, 4, 2, 1, 0, 0});
    m.set(kRecords.range(7, 8), u8{kFalloffA.offset + 8}, repeat(0, 7));
    m.set(kRecords.range(0, 16), i16{72}, 64);
    m.set(kRecords.range(18, 20), i16{72}, 30);
    m.set_words(kRecords.all(), {{276, 4'095}, {588, 4'095}});
}

void ispnn(Module& m) {
    standin::module62::ispnn(m);
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_words(kRecords.range(0, 16), {{88, 0}, {400, 0}, {644, {100, 3'000}}});
    m.set(kRecords.range(0, 10), i32{628}, {8'192, 8'192});
    m.set(kRecords.range(11, 12), i32{628}, {6'144, 6'144});
    m.set(kRecords.range(13, 16), i32{628}, {3'072, 3'072});
    m.set(kRecords[15], i32{632}, 2'000);
    m.set(kRecords[16], i32{648}, 1'000);
}

const Registration kModule{{
    .number = 62,
    .defaults = defaults,
    .variants = {{"preview", preview}, {"video", video}, {"ispnn", ispnn}},
}};

}
}
