// Module 28: nine records with four groups of floats each, nine waves, and a closing pair of words.
#include "standins/module28.h"
#include "modules/float_groups.h"

namespace pq::tuning {
namespace {

// Fills the groups record by record, then the waves and the closing pair. Variants write over the
// defaults, so whatever a variant does not set keeps its default value. Two variants build on
// another one: others_and_sky calls preview_and_capture, and hdrvivid calls standardvideo, and
// each then overwrites part of the result. Within a method a later call wins where two calls cover
// the same record.
constexpr Records kRecords = float_group_records(571'168);
// A group is eight floats, 32 bytes, and the nine words after it take 36, hence the spacing of 68.
constexpr FloatGroup kGroupA{0}, kGroupB{68}, kGroupC{136}, kGroupD{204};
// These overlay group A, four floats each, so that a variant can change one half and keep the
// other.
constexpr Field<float, 4> kFirstHalfA{0}, kSecondHalfA{16};
// Nine words follow each group; this curve takes the first eight after group A.
constexpr Field<int32_t, 8> kCurveA{32};

constexpr Records kWaves{.first = 598'224, .stride = 780, .count = 9};
constexpr Field<int32_t, 195> kWave{0};

constexpr Field<int32_t, 2> kClosingPair{612'256};

void defaults(Module& m) {
    m.set(kRecords.range(0, 1), kGroupA, halves(1.4, 1.1));
    m.set(kRecords.range(2, 3), kGroupA, halves(1.7, 1.3));
    m.set(kRecords.range(4, 5), kGroupA, halves({1.6, 0.0}, {1.2, 0.0}));
    m.set_each(kRecords.range(6, 8), kGroupA,
               {halves(1.6, 1.2), halves(1.8, 1.2), halves(1.7, 1.2)});
    m.set(kRecords.all(), kCurveA, standin::module28::default_curve());

    m.set(kRecords.range(7, 8), kGroupB, halves(1.0, 1.0));

    // This has to precede the next two calls, or it would wipe the separate values of records 4
    // and 8.
    m.set(kRecords.all(), kGroupC, standin::module28::default_group_c());
    m.set(kRecords[4], kGroupC, halves(0.22, 0.16));
    m.set(kRecords[8], kGroupC, halves(0.25, 0.15));

    m.set(kRecords.range(0, 2), kGroupD, halves({0.032, 0.026}, 0.016));
    m.set(kRecords.range(3, 8), kGroupD, standin::module28::default_group_d());

    m.set(kWaves.all(), kWave, standin::module28::default_wave());
    m.set(kClosingPair, {64, 64});
}

void preview_and_capture(Module& m) {
    m.set(kRecords.range(0, 1), kGroupA, halves(0.6, 0.4));
    m.set(kRecords[2], kGroupA, halves(0.65, 0.45));
    m.set(kRecords.range(3, 6), kGroupA, halves(0.7, 0.5));
    m.set(kRecords[7], kGroupA, halves(0.8, 0.5));
    m.set(kRecords[8], kGroupA, halves(0.7, 0.4));

    m.set(kRecords[4], kGroupC, halves(0.26, 0.18));
    m.set(kRecords[8], kGroupC, halves(0.18, 0.09));

    m.set(kRecords.range(0, 3), kGroupD, halves(0.06, 0.03));
    m.set(kRecords.range(4, 7), kGroupD, halves(0.05, 0.025));
    m.set(kRecords[8], kGroupD, halves({0.03, 0.025}, {0.015, 0.0125}));
}

void others_and_sky(Module& m) {
    preview_and_capture(m);
    // Replaces what preview_and_capture has just written: record 7 goes from 0.8 and 0.5 to 1.0
    // and 1.0.
    m.set(kRecords.range(7, 8), kGroupA, halves(1.0, 1.0));
    m.set(kRecords.range(7, 8), kGroupB, halves(1.2, 1.2));
}

void standardvideo(Module& m) {
    m.set(kRecords[0], kGroupA, {1.0, 1.5, 1.6, 1.6, 0.0, 0.0, 0.0, 0.0});
    m.set_each(kRecords.range(1, 7), kFirstHalfA, standin::module28::video_first_halves_a());
    m.set(kRecords[8], kFirstHalfA, {1.0, 1.5, 2.2, 2.2});
    m.set_each(kRecords.range(1, 6), kSecondHalfA, standin::module28::video_second_halves_a());
    m.set(kRecords.range(7, 8), kSecondHalfA, {0.2, 0.4, 0.4, 0.4});

    m.set(kRecords[0], kGroupC, halves(0.16, 0.1));
    // Records 1, 2, 3 and 7 are not picked and keep the default group C.
    m.set(kRecords.pick({4, 5, 6, 8}), kGroupC, standin::module28::video_group_c());

    m.set_each(kRecords.all(), kGroupD, standin::module28::video_groups_d());

    m.set(kWaves.all(), kWave, standin::module28::video_wave());
    m.set(kClosingPair, {0, 0});
}

void hdrvivid(Module& m) {
    standardvideo(m);
    m.set(kRecords[0], kFirstHalfA, {0.05, 0.15, 0.2, 0.2});
    m.set_each(kRecords.range(1, 6), kFirstHalfA, standin::module28::hdr_first_halves_a());
    // Records 7 and 8 are left out, so their second halves stay at the 0.2, 0.4, 0.4, 0.4 of
    // standardvideo.
    m.set(kRecords.range(0, 6), kSecondHalfA, repeat_reals(0.0, 4));

    // The curve peaks at entry 4 and mirrors about it: entries 3 and 5 both hold 850, entries 1
    // and 7 both 250. Records 6 to 8 keep the default curve.
    m.set(kRecords[0], kCurveA, {0, 250, 640, 850, 1'024, 850, 640, 250});
    m.set_each(kRecords.range(1, 5), kCurveA, standin::module28::hdr_curves());

    m.set_each(kRecords.range(0, 3), kGroupD, standin::module28::hdr_groups_d());
}

const Registration kModule{{
    .number = 28,
    .defaults = defaults,
    .variants =
        {
            {"preview_and_capture", preview_and_capture},
            {"others_and_sky", others_and_sky},
            {"standardvideo", standardvideo},
            {"hdrvivid", hdrvivid},
        },
}};

}
}
