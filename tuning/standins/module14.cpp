/*
 * Computes the matrices, white points, curves and two-axis tables of module 14 and returns them
 * for the caller to write. Most matrices are one shared departure from the identity, scaled by a
 * percentage that depends on the place, with the diagonal filled in last to fix the row sums. The
 * remaining tables come from ramps, straight lines and repeated rows.
 */
#include "standins/module14.h"

#include <array>

#include "standins/recipes.h"

namespace pq::tuning::standin::module14 {
namespace {

constexpr int kUnity = 1'024;

// What a matrix of full strength adds to the identity. The diagonal follows from the row sums.
Table departure() {
    return {{0, -280, -50}, {-170, 0, -120}, {-20, -330, 0},
            {90, -60, -30}, {40, -8, -32},   {10, 30, -40}};
}

// The 18 values are two 3 x 3 halves, and a row's six entries across both add up to 1,024. At 40
// percent the first row has -112, -20, 36, -24 and -12, which sum to -132, so its diagonal becomes
// 1,156.
Table matrix(const Table& full_strength, int percent) {
    Table values = scaled(full_strength, percent);
    for (int row = 0; row < 3; ++row) {
        int rest = kUnity;
        for (int column = 0; column < 3; ++column) {
            rest -= values[3 * row + column] + values[9 + 3 * row + column];
        }
        // Entries 0, 4 and 8 are the diagonal of the first half. They must be 0 in
        // `full_strength`, because the loop above subtracts them as well.
        values[4 * row] = rest;
    }
    return values;
}

// Thousandths that alternate in sign and shrink towards the end of the array.
Table alternating(int first, int count) {
    // The last value is still `first` / `count` in size, so none reaches 0: 250 over 20 values
    // ends near -12.5.
    return tabulate(count, [=](int i) { return blend(i % 2 == 0 ? first : -first, 0, i, count); });
}

}

Table default_matrix() {
    return matrix(departure(), 40);
}

Table photo_matrix(int place) {
    return matrix(departure(), 70 + place);
}

Table video_matrix(int place) {
    // The first record needs by far the strongest correction, as it does for photos.
    if (place == 0) {
        // Written out in full, so the row sums have to be kept by hand: 1,420 - 1,290 + 95 + 1,760
        // - 1,420 + 459 = 1,024.
        return {{1'420, -1'290, 95},  {-560, 2'907, 640}, {-150, -380, 1'790},
                {1'760, -1'420, 459}, {450, 105, -2'518}, {115, 150, -501}};
    }
    return matrix(departure(), 100 + place);
}

Table hdr_matrix(int place) {
    // Records 0 to 6 and 9 are those of plain video.
    constexpr int kShared = 8;
    if (place < kShared) {
        return video_matrix(place);
    }
    // The patch flips the sign of two entries in the second half, and `matrix` balances them
    // through the diagonal. Strength falls from 126 percent at place 8 to 90 at place 24.
    return matrix(patched(departure(), {{13, 8}, {15, -10}}), blend(126, 90, place - kShared, 16));
}

Table default_white_point() {
    return {640, 480};
}

Table white_points(int count) {
    // Along a hyperbola, as the white points of warmer and warmer light run.
    return tabulate(count, [count](int i) {
        // The product of the pair stays near 1,206 * 312 = 376,272, so it runs from 500 and 753 to
        // 1,206 and 312. `count` must be at least 2 to have both ends.
        const int low = blend(500, 1'206, i, count - 1);
        return Table{low, divide_rounded(int64_t{1'206} * 312, low)};
    });
}

Table records_with_narrow_groups() {
    return through(26, 30);
}

Table curve_a() {
    return polyline({{0, 6'141}, {239, 10'676}});
}

Table curve_b() {
    return polyline({{0, 0}, {149, 6'227}, {298, 935}});
}

Table curve_c() {
    // Two neighbouring points jump from 2 to -1, so the line changes sign without an entry of 0.
    return polyline({{0, 8'442}, {2'776, 2}, {2'777, -1}, {2'834, -175}});
}

Table curve_d() {
    return polyline({{0, 20}, {1'087, 7'475}});
}

int default_curve_b_start() {
    return 20;
}

Table default_temperatures(int table) {
    const std::array rows{ramp(6'100, 45, 8), ramp(5'100, 125, 5), ramp(5'600, 105, 9),
                          ramp(4'800, 130, 7)};
    // `at` throws for a table number outside 0 to 3. The rows differ in length, from 5 to 9
    // columns.
    return rows.at(table);
}

Table default_offsets(int table) {
    const Table fading{-20, -20, -20, -20, -15, -10, -5, -5};
    // Each grid holds 90 values, nine rows of ten.
    const std::array grids{repeat({0, repeat(-10, 3), repeat(-5, 3), 0, 0, 0}, 9), repeat(0, 90),
                           Table{repeat({fading, -5, 0}, 3), repeat({fading, 0, 0}, 6)},
                           repeat({fading, -5, -5}, 9)};
    return grids.at(table);
}

Reals coefficients() {
    const Table small = alternating(250, 20);
    const Table large = alternating(6'000, 40);
    // The order and lengths of these arrays fix where each coefficient lands, 456 in all. A patch
    // replaces only the first two values of an array, and dividing by 1,000 turns 5,913 into
    // 5.913.
    const Table thousandths{repeat(alternating(300, 18), 2),
                            repeat(small, 3),
                            patched(large, {{0, {5'913, 8'697}}}),
                            patched(large, {{0, {-20'114, 7'346}}}),
                            repeat(small, 3),
                            patched(large, {{0, {34'361, -29'306}}}),
                            large,
                            repeat(small, 3),
                            repeat(large, 2)};
    return divided(thousandths, 1'000);
}

}
