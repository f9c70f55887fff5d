// Module 26: ten records of two 17-point curves each, and six words that apply to all of them.
#include "standins/module26.h"

#include <algorithm>

#include "layout/definition.h"

namespace pq::tuning {
namespace {

constexpr int kPoints = 17;
constexpr Records kRecords{.first = 497'624, .stride = 244, .count = 10};
constexpr Field<int32_t, kPoints> kCurveA{0}, kCurveB{68};
constexpr i32 kCommon{504'108};

void set_both(Module& m, const Places& records, const Table& curve) {
    m.set(records, kCurveA, curve);
    m.set(records, kCurveB, curve);
}

void set_mirrored(Module& m, const Places& records, const Table& curve) {
    m.set(records, kCurveA, curve);
    m.set(records, kCurveB, reversed(curve));
}

void defaults(Module& m) {
    set_both(m, kRecords.range(0, 1), {100, 102, 105, 108, repeat(112, 10), 106, 100, 100});
    set_both(m, kRecords[2],
             {100, 102, 106, 110, 117, 125, repeat(135, 5), 125, 117, 112, 106, 102, 102});
    set_both(m, kRecords[3], {100, 102, 106, 110, 117, repeat(125, 7), 117, 112, 106, 102, 102});

    m.set(kRecords[4], kCurveA,
          {repeat(135, 6), 130, 125, 121, 117, 113, 109, 105, 105, repeat(100, 3)});
    m.set(kRecords[4], kCurveB, {105, 108, 112, 116, 120, 125, 130, repeat(135, 10)});

    m.set(kRecords.range(5, 8), kCurveA, {200, 200, ramp(180, -10, 8), repeat(100, 7)});
    m.set(kRecords[5], kCurveB, {100, ramp(100, 5, 10), 148, 150, 130, 120, 110, 100});
    m.set(kRecords.range(6, 8), kCurveB, {100, 100, 105, 115, 125, 140, 160, 180, repeat(200, 9)});

    set_both(m, kRecords[9], standin::module26::last_default_curve());
    m.set(kCommon, {50, 42, 23, 10, 6, 4});
}

// Scenes without a colour style.

// Curve A falls and curve B rises along a fixed slope, each cut off at its own ceiling.
void set_capped_slopes(Module& m, const Places& records, int ceiling_a, int ceiling_b) {
    m.set(records, kCurveA,
          tabulate(kPoints, [&](int i) { return std::clamp(200 - 10 * i, 100, ceiling_a); }));
    m.set(records, kCurveB,
          tabulate(kPoints, [&](int i) { return std::clamp(95 + 5 * i, 100, ceiling_b); }));
}

void plain_portrait(Module& m) {
    set_capped_slopes(m, kRecords[1], 130, 115);
    set_capped_slopes(m, kRecords[2], 140, 125);
    set_capped_slopes(m, kRecords.range(3, 8), 150, 125);
}

void thirdparty(Module& m) {
    m.set(kRecords[4], kCurveA,
          {100, 102, 106, 110, 117, 125, 125, 130, 145, 145, 135, 130, 120, 112, 106, 102, 102});
    m.set(kRecords[4], kCurveB,
          {130, 130, 138, 135, 135, 140, 140, 145, 145, 140, 140, repeat(150, 6)});
    m.set(kRecords[5], kCurveB, m.get(kRecords[6], kCurveB));
}

// Smooth and vivid scenes; the two styles of a subject agree in this module.

void set_styled_common(Module& m) {
    m.set(kCommon, {57, 45});
}

Table falling_from(int plateau) {
    return {repeat(plateau, 7), 300, 270, 240, 210, 190, 170, 150, 130, 120, 110};
}

// Twelve points that peak at the eighth, then five more.
Table hump_then(const Table& tail) {
    return {251, 252, 291, 317, 327, 333, 335, 376, 342, 322, 304, 286, tail};
}

void flower(Module& m) {
    set_mirrored(m, kRecords.all(), falling_from(350));
    set_styled_common(m);
}

void pet(Module& m) {
    flower(m);
    set_mirrored(m, kRecords.range(0, 4), falling_from(300));
    m.set(kCommon, {63, 50, 40, 30, 20, 15});
}

void greenplant_and_night(Module& m) {
    m.set(kRecords.all(), kCurveA, hump_then(repeat(250, 5)));
    m.set(kRecords.all(), kCurveB, repeat(200, kPoints));
    set_styled_common(m);
}

void food_and_portrait(Module& m) {
    greenplant_and_night(m);
    m.set(kRecords.all(), kCurveB, repeat(170, kPoints));
}

void others_and_sky(Module& m) {
    greenplant_and_night(m);
    m.set(kRecords.range(0, 6), kCurveA, hump_then({150, repeat(100, 4)}));
    m.set(kRecords.range(7, 9), kCurveA, repeat(125, kPoints));
}

void video_others(Module& m) {
    others_and_sky(m);
    m.set(kRecords.all(), kCurveB, {repeat(150, 4), repeat(170, 13)});
}

const Registration kModule{{
    .number = 26,
    .defaults = defaults,
    .variants =
        {
            {"plain_portrait", plain_portrait},
            {"thirdparty", thirdparty},
            {"flower", flower},
            {"pet", pet},
            {"greenplant_and_night", greenplant_and_night},
            {"food_and_portrait", food_and_portrait},
            {"others_and_sky", others_and_sky},
            {"video_others", video_others},
        },
}};

}
}
