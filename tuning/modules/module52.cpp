#include "modules/module52.h"

#include "modules/level_ladders.h"
#include "standins/module52.h"

namespace pq::tuning::module52 {
namespace {

constexpr Field<int32_t> kWord120{120}, kWord188{188};

Table rising_curve_d() {
    return {209, 216, 222, 226, 233, 240, 247, 256};
}

// One flat curve for each of `values`.
Table flats(const Table& values) {
    return tabulate(values.size(), [&](int i) { return flat(values[i]); });
}

void defaults(Module& m) {
    standin::module52::defaults(m);
    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.all(), kLevel, default_levels());
    m.set_each(kRecords.all(), kWord120, patched(repeat(8, 32), {{12, 9}, {16, 10}}));
    m.set(kRecords[13], i32{160}, 216);
}

void preview(Module& m) {
    standin::module52::preview(m);
    m.set_each(kRecords.all(), kLevel, ladder::preview());
    m.set(kRecords.range(20, 21), i32{16}, 40);

    m.set(kRecords.pick({through(0, 6), through(8, 12), 19, 20, 21}), kCurveA, flat(22));
    m.set(kRecords.pick({13, 14, 15, 17}), kCurveA, flat(14));
    m.set(kRecords[18], kCurveA, flat(8));

    m.set_each(kRecords.pick({0, 5, 7}), kCurveB, flats({128, 100, 96}));
    m.set_each(kRecords.range(13, 19), kCurveB, flats({repeat(120, 5), 156, 96}));

    m.set(kRecords.pick({through(3, 12), 14, 15}), kCurveC, flat(200));
    m.set(kRecords.range(17, 18), kCurveC, flat(225));

    m.set(kRecords.range(0, 7), kCurveD, flat(255));
    m.set(kRecords.range(8, 31), kCurveD, rising_curve_d());
    m.set(kRecords[19], kCurveD, {191, 201, 208, 214, 223, 233, 243, 251});

    m.set(kRecords.range(20, 31), i32{200}, 255);
    m.set(kRecords.range(6, 18), i32{260}, -9'000);
    m.set(kRecords.pick({10, 12}), i32{300}, 8'192);
}

void capture_mfnr(Module& m) {
    m.set(kRecords.range(0, 23), kWord120, 1);
}

void ispnn(Module& m) {
    standin::module52::ispnn(m);
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_each(kRecords.all(), kLevel, ladder::ispnn());
    m.set(kRecords.range(0, 8), i32{4}, {256, 16, 16});

    m.set_each(kRecords.range(0, 14), kCurveA,
               flats({25, 26, 26, 26, 22, 28, 20, 22, 16, 18, 18, 18, 22, 22, 22}));
    m.set(kRecords.range(15, 18), kCurveA, {28, 28, 20, 15, 10, 7, 4, 1});

    m.set(kRecords[0], kCurveB, flat(128));
    m.set(kRecords.range(15, 18), kCurveB, {80, 80, 95, 105, 110, 115, 120, 125});

    m.set_each(
        kRecords.range(0, 18), kCurveC,
        flats({repeat(210, 5), repeat(200, 5), repeat(225, 3), 255, repeat(225, 3), 215, 210}));

    m.set(kRecords.pick({0, 1, 2, 3, 12}), kCurveD, flat(256));
    m.set(kRecords.pick({4, 5, 6, 7, 11, 15, 16, 17, 18}), kCurveD, flat(255));
    m.set(kRecords.pick({8, 9, 10, 13, 14}), kCurveD, rising_curve_d());

    m.set_each(kRecords.all(), i32{244}, {repeat(0, 19), repeat(80, 13)});
    m.set_each(kRecords.range(0, 18), i32{252},
               {{200, 200, 200, 150, 240, 250, 260, 280, 320, 320},
                {360, 450, 500, 600, 700, 700, 800, 800, 850}});
    m.set(kRecords.range(6, 18), i32{260}, -9'000);
    m.set(kRecords.pick({through(9, 14), through(16, 31)}), i32{300}, 8'192);
    m.set_words(kRecords[0], {{292, {6'144, 164}}, {304, 24}});
}

// Video without ispnn has few calibrated values of its own so far, and starts from ispnn's.
void without_ispnn(Module& m) {
    ispnn(m);
    standin::module52::without_ispnn(m);
    m.set_each(kRecords.all(), kLevel, ladder::video());
}

void standardvideo(Module& m) {
    without_ispnn(m);
    standin::module52::standardvideo(m);
    m.set_each(kRecords.range(9, 14), kWord188, {62, 66, 76, 74, 76, 82});
}

void standardvideo_stagger2exp(Module& m) {
    standardvideo(m);
    m.set_each(kRecords.range(9, 14), kWord188, {56, 64, 74, 70, 64, 80});
}

void hdrvivid(Module& m) {
    without_ispnn(m);
    standin::module52::hdrvivid(m);
}

const Registration kModule{{
    .number = 52,
    .defaults = defaults,
    .variants = {{"preview", preview},
                 {"capture_mfnr", capture_mfnr},
                 {"ispnn", ispnn},
                 {"standardvideo", standardvideo},
                 {"standardvideo_stagger2exp", standardvideo_stagger2exp},
                 {"hdrvivid", hdrvivid}},
}};

}
}
