#include "standins/module13.h"

#include <array>

#include "standins/recipes.h"

namespace pq::tuning::standin::module13 {
namespace {

constexpr int kUnity = 1'024;
constexpr int kSingleGains = 4;
constexpr int kGrids = 4;
constexpr int kSide = 11;
constexpr int kCells = kSide * kSide;
constexpr int kGainsPerRecord = kSingleGains + kGrids * kCells;

struct Dome {
    // Height above unity in the middle and in the corners, in hundredths of a step of gain.
    int middle;
    int rim;
    // Per grid, how many of the outermost cells keep their default. All other gains leave it.
    std::array<int, kGrids> kept{};
};

using Domes = std::array<Dome, 10>;

// For each cell, how many cells lie further in. Among equally distant cells the later counts as
// further in.
Table ranks_from_middle() {
    const auto distance = [](int cell) {
        const int x = cell % kSide - kSide / 2;
        const int y = cell / kSide - kSide / 2;
        return (x * x + y * y) * kCells - cell;
    };
    return tabulate(kCells, [&](int cell) {
        int further_in = 0;
        for (int other = 0; other < kCells; ++other) {
            further_in += distance(other) < distance(cell) ? 1 : 0;
        }
        return further_in;
    });
}

// `place` runs outwards through the cells of all four grids together.
int height(const Dome& dome, int place) {
    constexpr int kLast = kGrids * kCells - 1;
    return kUnity + divide_rounded(blend(dome.middle, dome.rim, place * place, kLast * kLast), 100);
}

Table gains(const Domes& domes) {
    constexpr int kPlaceOfMean = 280;
    const Table ranks = ranks_from_middle();
    Table values;
    for (const Dome& dome : domes) {
        values.append(repeat(height(dome, kPlaceOfMean), kSingleGains));
        values.append(tabulate(kGrids * kCells, [&](int i) {
            return height(dome, kGrids * ranks[i % kCells] + i / kCells);
        }));
    }
    return values;
}

Table gains_over(const Table& defaults, const Domes& domes) {
    const Table ranks = ranks_from_middle();
    const Table tuned = gains(domes);
    return tabulate(tuned.size(), [&](int i) {
        const Dome& dome = domes[i / kGainsPerRecord];
        const int cell = i % kGainsPerRecord - kSingleGains;
        if (cell >= 0 && ranks[cell % kCells] >= kCells - dome.kept[cell / kCells]) {
            return defaults[i];
        }
        return tuned[i] == defaults[i] ? tuned[i] + 1 : tuned[i];
    });
}

}

// clang-format off
Table default_first_table() {
    return gains({{
        {  -238,     58},
        {  -392,    290},
        {  -225,     84},
        {   -82,    179},
        {  -243,     -7},
        {  -491,    474},
        {  -356,    203},
        {  -394,    274},
        { 3'240,    475},
        {-1'038,    156},
    }});
}

Table default_last_table() {
    return gains({{
        {   107,    119},
        {    -2,    203},
        {   884,     35},
        {   448,    -58},
        {  -986,  1'674},
        { 1'214,    972},
        { 1'468,    296},
        {   626,    355},
        {   937,  1'810},
        { 1'357,    -97},
    }});
}

Table photo() {
    return gains_over(default_first_table(), {{
        {    67,    188, { 3,  9,  5,  5}},
        {   146,    211, { 2,  7,  0,  0}},
        {   151,    467, { 0,  0,  0,  0}},
        {   -13,    229, { 1,  5,  1,  2}},
        {   270,    -27, { 9,  2,  8, 11}},
        {   460,     28, { 3,  9,  3,  3}},
        {   597,   -162, { 2,  2,  6,  9}},
        {   849,   -139, { 8,  8,  2,  8}},
        { 1'881,    426, { 1,  2,  2,  1}},
        { 1'490,   -374, { 2,  4,  0,  0}},
    }});
}

Table video() {
    return gains_over(default_first_table(), {{
        {    55,    189, { 3,  0,  4,  0}},
        {   158,    225, { 3,  3,  6,  6}},
        {   165,    418, { 2,  3,  0,  2}},
        {   -81,    196, { 0,  0, 13,  2}},
        {   265,    -74, { 2,  2,  7,  3}},
        {   458,     18, { 3,  6,  0,  0}},
        {   310,    298, { 0,  5,  3,  9}},
        {   361,    431, { 2,  1,  5,  3}},
        { 1'890,    216, { 2,  6,  6,  0}},
        { 1'431,   -163, { 3,  2,  2,  2}},
    }});
}

Table photo_stagger_first_table() {
    return gains_over(default_first_table(), {{
        {   130,    104, {15,  0,  0,  0}},
        {   183,    147, { 4,  0,  0,  0}},
        {   -41,    409, { 7,  2,  0,  0}},
        {    31,    402, { 0,  0,  0,  0}},
        {   318,    172, { 1,  4,  0,  1}},
        {   208,    587, { 4,  7,  3,  1}},
        {   269,    418, { 6,  2,  4,  7}},
        {   456,     45, { 9, 10,  8,  6}},
        { 1'694,    694, { 5,  1,  2,  1}},
        { 1'163,   -634, { 0,  6,  5,  5}},
    }});
}

Table photo_stagger_last_table() {
    return gains_over(default_last_table(), {{
        {   125,   -581, {107, 118, 103, 117}},
        {   319,   -178, {  0,   0,   2,   3}},
        {   102,     90, {  0,   0,   0,   0}},
        {   397,   -222, {  5,   2,  18,  24}},
        {  -132,    880, { 24,  25,  23,  21}},
        {   -64,  1'200, { 21,  18,  13,  16}},
        {   163,    471, { 12,   8,  17,  13}},
        {   279,    373, {  8,   6,  14,   6}},
        { 1'156,  2'099, { 10,   5,   2,   1}},
        {   784,    168, {  1,   2,   6,   7}},
    }});
}

Table video_stagger_first_table() {
    return gains_over(default_first_table(), {{
        {    66,     59, { 0,  3,  2,  2}},
        {   186,    212, { 0,  0,  5, 19}},
        {   239,    269, { 0,  0,  0,  0}},
        {    16,    261, { 2,  2, 10,  4}},
        {   255,    163, { 1,  1,  6,  1}},
        {   547,    225, { 5,  2,  2, 10}},
        {   304,    295, { 2,  7,  1,  1}},
        {   386,    465, { 2,  3,  4,  2}},
        { 1'840,    294, { 2,  6,  5,  2}},
        { 1'644,   -217, { 4,  1,  3,  3}},
    }});
}

Table video_stagger_last_table() {
    return gains_over(default_last_table(), {{
        {   303,   -325, {115, 106, 119,  96}},
        {   264,    424, {  0,   0,   0,   0}},
        {    87,    385, { 15,  10,   2,  16}},
        {   410,   -256, {  0,   0, 120, 118}},
        {  -202,  1'724, {  4,   1,   3,   1}},
        {   187,    787, {  5,   3,   1,   3}},
        {   201,    522, {  1,   1,   2,   1}},
        {   292,    614, {  1,   1,   2,  17}},
        { 1'752,  1'414, {  1,  17,   3,  28}},
        { 1'611,   -486, { 22,   6,   1,   3}},
    }});
}
// clang-format on

}
