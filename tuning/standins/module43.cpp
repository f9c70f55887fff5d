/*
 * Computes grids and per-descriptor words from a few parameters. The grids all come from
 * `paraboloids`, which blends from a centre value to a corner value by squared distance; the float
 * grids are the same integers scaled down. The words are polylines over the descriptor index, and
 * four of the default words are made by shifting the tuned ones, so an edit to a tuned word moves
 * its default as well.
 */
#include "standins/module43.h"

#include "standins/recipes.h"

namespace pq::tuning::standin::module43 {
namespace {

constexpr int kRows = 31;
constexpr int kColumns = 41;
constexpr int kUnity = 1'024;
constexpr int kFloatUnity = 100'000;
constexpr int kLastDescriptor = 44;

// Both sizes are odd, so one cell, 15 * 41 + 20 = 635, lies exactly at the centre with distance 0.
// Cell 0 gives 15 * 15 + 20 * 20 = 625, as do the other three corners.
constexpr int squared_distance_from_centre(int cell) {
    const int down = cell / kColumns - kRows / 2;
    const int across = cell % kColumns - kColumns / 2;
    return down * down + across * across;
}

Table paraboloids(int count, int centre, int first_corner, int last_corner) {
    return tabulate(count, [=](int grid) {
        // Dividing by `count - 1` puts the first grid on `first_corner` and the last on
        // `last_corner`; `count` must therefore be at least 2.
        const int corner = blend(first_corner, last_corner, grid, count - 1);
        return tabulate(kRows * kColumns, [=](int cell) {
            // In the first steep grid, the cell at the left end of the middle row has distance
            // 400, so it gets 1'024 + 5'375 * 400 / 625 = 4'464.
            return blend(centre, corner, squared_distance_from_centre(cell),
                         squared_distance_from_centre(0));
        });
    });
}

Reals float_paraboloids(int first_corner, int last_corner) {
    // Worked out in hundred-thousandths and then divided, so a corner of 93'000 becomes 0.93.
    return divided(paraboloids(16, kFloatUnity, first_corner, last_corner), kFloatUnity);
}

// `words` plus `step`, but for the descriptors in `kept`.
Table shifted(Table words, int step, const Table& kept = {}) {
    // `words` is a copy, so the caller's table stays as it was.
    for (int& word : words) {
        word += step;
    }
    // Takes the step back for the kept entries. Each must be a valid index and be listed once,
    // since a duplicate would have the step taken off twice.
    for (const int descriptor : kept) {
        words[descriptor] -= step;
    }
    return words;
}

}

Table steep_grids() {
    return paraboloids(16, kUnity, 6'399, 3'644);
}

Table default_steep_grids() {
    return paraboloids(16, kUnity, 5'727, 3'316);
}

Reals float_grids() {
    return float_paraboloids(93'000, 111'400);
}

Reals default_float_grids() {
    // Corners equal to the centre leave the blend nothing to change, so the grids are flat.
    return float_paraboloids(kFloatUnity, kFloatUnity);
}

Table shallow_grids() {
    return paraboloids(13, kUnity, 713, 1'394);
}

Table default_shallow_grids() {
    return paraboloids(13, kUnity, kUnity, kUnity);
}

Table default_index_row() {
    return ramp(0, 1, 8);
}

Table word0() {
    // The last knot at 44 makes 45 entries, one for each descriptor, which the indices passed to
    // `shifted` rely on.
    return polyline(
        {{0, 970}, {1, 1'027}, {15, 640}, {31, 437}, {38, 550}, {kLastDescriptor, 590}});
}

Table word1() {
    return polyline({{0, 355}, {1, 346}, {15, 600}, {31, 739}, {38, 520}, {kLastDescriptor, 670}});
}

Table word4() {
    return polyline({{0, 22}, {4, 24}, {15, 16}, {29, 16}, {38, 5}, {kLastDescriptor, 2}});
}

Table word5() {
    return polyline(
        {{0, 15}, {4, 22}, {9, 18}, {15, 3}, {22, 0}, {29, 5}, {40, 12}, {kLastDescriptor, 5}});
}

Table default_word0() {
    // Entry 0 goes from 970 to 978, while entry 15 stays at 640.
    return shifted(word0(), 8, {15});
}

Table default_word1() {
    return shifted(word1(), 8);
}

Table default_word2() {
    return polyline({{0, 40}, {14, 155}, {29, 90}, {40, 20}, {kLastDescriptor, 37}});
}

Table default_word3() {
    return polyline({{0, 1'024}, {29, 350}, {kLastDescriptor, 21}});
}

Table default_word4() {
    return shifted(word4(), -1, {4, 9, 41, 43});
}

Table default_word5() {
    return shifted(word5(), 1);
}

}
