/*
 * Computes gain tables of ten records from a few numbers per record. Cells are ranked by their
 * distance from the middle of the grid, the rank gives a place on a dome, and the place gives a
 * height around 1,024. `gains` builds a default table this way. `gains_over` builds a scene's
 * table on top of a default one, copying some outer cells from it and making every other gain
 * differ from it. Both rely on the same order within a record: single gains first, then grid after
 * grid.
 */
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
// 4 + 4 * 121 = 488, the distance between the same gain in two successive records.
constexpr int kGainsPerRecord = kSingleGains + kGrids * kCells;

// `gains` reads only the two heights. `kept` matters in `gains_over` alone, so the default tables
// leave it at zero.
struct Dome {
    // Height above unity in the middle and in the corners, in hundredths of a step of gain.
    int middle;
    // May lie above the middle, which turns the dome into a bowl: -284 and 59 give 1,021 in the
    // middle and 1,025 in the corners.
    int rim;
    // Per grid, how many of the outermost cells keep their default. All other gains leave it.
    std::array<int, kGrids> kept{};
};

using Domes = std::array<Dome, 10>;

// For each cell, how many cells lie further in. Among equally distant cells the later counts as
// further in.
Table ranks_from_middle() {
    // Squared distance counts in steps of 121 and a cell number is at most 120, so subtracting it
    // settles ties without disturbing the order. No two cells compare equal, and the ranks are
    // therefore 0 to 120, each once. Middle cell 60 gets rank 0, and corner cell 0 gets rank 120.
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
    // The last place is 4 * 121 - 1 = 483, where the height reaches `rim`. Squaring the place
    // keeps the middle flat and lets the height change faster towards the edge.
    constexpr int kLast = kGrids * kCells - 1;
    return kUnity + divide_rounded(blend(dome.middle, dome.rim, place * place, kLast * kLast), 100);
}

Table gains(const Domes& domes) {
    // The mean of the squared places 0 to 483 is about 77,844, the square of 279, so the height
    // near this place is close to the mean of all four grids.
    constexpr int kPlaceOfMean = 280;
    const Table ranks = ranks_from_middle();
    Table values;
    for (const Dome& dome : domes) {
        values.append(repeat(height(dome, kPlaceOfMean), kSingleGains));
        values.append(tabulate(kGrids * kCells, [&](int i) {
            // Cells of equal rank in the four grids take successive places, 4 * rank to 4 * rank +
            // 3, so the grids differ slightly but share one shape. The highest place is 4 * 120 +
            // 3 = 483.
            return height(dome, kGrids * ranks[i % kCells] + i / kCells);
        }));
    }
    return values;
}

// `defaults` must have the layout and length of the tuned table, since both are read at the same
// index. It should be the table that the scene's values replace, because kept cells are copied
// from it.
Table gains_over(const Table& defaults, const Domes& domes) {
    const Table ranks = ranks_from_middle();
    const Table tuned = gains(domes);
    return tabulate(tuned.size(), [&](int i) {
        const Dome& dome = domes[i / kGainsPerRecord];
        // Negative for the four single gains, so the test for 0 must come before `cell` is used as
        // an index. Single gains are never kept.
        const int cell = i % kGainsPerRecord - kSingleGains;
        // With 3 cells kept, ranks 118, 119 and 120 pass. With 0 kept, the limit is 121 and no
        // cell does.
        if (cell >= 0 && ranks[cell % kCells] >= kCells - dome.kept[cell / kCells]) {
            return defaults[i];
        }
        // A dome can round to the default by chance, and one step up then keeps the gain distinct.
        // In the first record of `video_stagger_last_table` the single gains come to 1,025, as in
        // the default, and become 1,026.
        return tuned[i] == defaults[i] ? tuned[i] + 1 : tuned[i];
    });
}

}

// clang-format off
Table default_first_table() {
    return gains({{
        {  -284,     59},
        {  -323,    257},
        {  -485,    414},
        {  -224,    294},
        {  -228,    161},
        {  -391,    301},
        {  -302,    152},
        {  -456,    398},
        { 3'150,    622},
        {  -970,    138},
    }});
}

// Record 4 has the widest span, from 1,014 in the middle to 1,042 in the corners.
Table default_last_table() {
    return gains({{
        {   129,     95},
        {   950,   -196},
        {   616,    -77},
        {   440,    -72},
        {-1'023,  1'768},
        {   375,  1'326},
        {   357,    362},
        {   929,    743},
        {   981,  1'771},
        { 2'082,   -148},
    }});
}

Table photo() {
    return gains_over(default_first_table(), {{
        {    77,    213, { 3,  8,  3,  8}},
        {   145,    234, { 8,  1,  0,  0}},
        {   183,    367, { 0,  0,  0,  0}},
        {    26,    216, { 1,  2,  1,  5}},
        {   255,    -40, { 6,  3, 20,  1}},
        {   489,    -31, { 7,  4,  4,  3}},
        {   564,   -122, { 1, 10,  5,  3}},
        {   832,   -105, { 1,  8, 10,  7}},
        { 1'862,    467, { 1,  2,  2,  1}},
        { 1'468,   -358, { 3,  3,  0,  0}},
    }});
}

Table video() {
    return gains_over(default_first_table(), {{
        {    57,    174, { 1,  7,  3,  4}},
        {   157,    157, { 3,  1,  1, 11}},
        {   150,    399, { 6,  0,  0,  1}},
        {    16,    201, { 4,  2,  5,  2}},
        {   264,    -80, { 7,  4,  0,  3}},
        {   464,    -11, { 4,  1,  1,  1}},
        {   266,    261, { 2,  2,  2,  1}},
        {   359,    369, { 4,  1,  6,  1}},
        { 1'879,    247, { 2,  3,  2,  1}},
        { 1'444,   -222, {10,  6,  3,  3}},
    }});
}

Table photo_stagger_first_table() {
    return gains_over(default_first_table(), {{
        {   136,     32, {15,  0,  0,  0}},
        {   213,    214, { 4,  0,  0,  0}},
        {   174,   -102, { 7,  2,  0,  0}},
        {   146,    246, { 0,  0,  0,  0}},
        {   191,    239, { 1,  4,  0,  1}},
        {   284,    450, { 4,  7,  3,  1}},
        {   262,    373, { 6,  2,  4,  7}},
        {   302,    473, { 9, 10,  8,  6}},
        { 1'564,    956, { 5,  1,  2,  1}},
        { 1'259,   -697, { 0,  6,  5,  5}},
    }});
}

// Kept counts near 121 leave a grid almost at its default: with 118 kept in the second grid of the
// first record, only the three innermost cells change.
Table photo_stagger_last_table() {
    return gains_over(default_last_table(), {{
        {   377,    -26, {107, 118, 103, 117}},
        {   107,    310, {  0,   0,   2,   3}},
        {   -16,    129, {  0,   0,   0,   0}},
        {   336,   -148, {  5,   2,  18,  24}},
        {  -306,  1'306, { 24,  25,  23,  21}},
        {   -31,  1'044, { 21,  18,  13,  16}},
        {   157,    790, { 12,   8,  17,  13}},
        {   176,    729, {  8,   6,  14,   6}},
        { 1'071,  2'071, { 10,   5,   2,   1}},
        {   818,     25, {  1,   2,   6,   7}},
    }});
}

Table video_stagger_first_table() {
    return gains_over(default_first_table(), {{
        {   118,     61, { 2,  0,  2,  2}},
        {   220,    220, { 2,  0,  0, 37}},
        {   237,    271, { 0,  0,  0,  0}},
        {     1,    296, { 5,  5,  5,  2}},
        {   256,    165, { 3,  4,  2,  1}},
        {   521,    356, { 4,  4,  1,  1}},
        {   263,    340, { 2,  1,  2,  1}},
        {   425,    319, { 2,  3,  2,  2}},
        { 1'846,    239, { 5,  5,  2,  5}},
        { 1'737,   -210, { 3,  1,  3,  4}},
    }});
}

// The first grid of the first record keeps all 121 cells, as the limit falls to rank 0.
Table video_stagger_last_table() {
    return gains_over(default_last_table(), {{
        {   196,   -193, {121,  77, 119, 120}},
        {   -20,    595, {  0,   0,   0,   0}},
        {   -15,    332, {  2,   2,  19,  10}},
        {   296,   -274, {  0,   0, 112, 118}},
        {  -308,  1'852, {  1,   1,   1,   3}},
        {   212,  1'004, {  3,   1,   1,   2}},
        {   240,    702, {  2,   1,   1,   1}},
        {   194,    957, {  1,   1,   1,  34}},
        { 1'195,  1'695, {  1,  22,  17,  11}},
        { 1'455,   -388, { 11,  22,   5,   1}},
    }});
}
// clang-format on

}
