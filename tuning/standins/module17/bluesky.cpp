// Stand-in grids of the bluesky scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// Swings widely in column 0 and dies away to the right.
Grid bluesky_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 17}, {10, 0}, {16, 0}, {25, 127}, {39, -79}, {47, 17}},
                .columns = {{0, 100}, {2, 36}, {6, 10}, {16, 1}}};
}

// A crest around row 29 and a trough around row 9, both strongest in column 1.
Grid bluesky_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 10}, {9, -40}, {19, 24}, {29, 117}, {41, 30}, {47, 10}},
                .columns = {{0, 0}, {1, 100}, {5, 49}, {16, 0}}};
}

// Nowhere below neutral, and highest in column 1 of rows 28 to 31.
Grid styled_bluesky_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 34}, {12, 20}, {21, 40}, {30, 64}, {38, 40}, {47, 34}},
                .columns = {{0, 0}, {1, 100}, {3, 79}, {8, 100}, {13, 80}, {16, 0}}}
        + Swell{.rows    = {{23, 0}, {28, 37}, {31, 38}, {36, 0}},
                .columns = {{0, 0}, {1, 100}, {5, 0}}};
}

// Deepens the trough at row 35 towards column 0.
Grid styled_bluesky_shift(const Grid& others) {
    return others
        + Swell{.rows    = {{24, 0}, {35, -55}, {47, 0}},
                .columns = {{0, 100}, {4, 30}, {8, 0}}};
}

// Column 0 has a course of its own; the others share a trough at row 43.
Grid smoothbluesky_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 127}, {20, 127}, {21, 126}, {27, 17},
                            {40, -71}, {43, 0}, {47, 127}},
                .columns = {{0, 100}}}
        + Swell{.rows    = {{0, -33}, {7, 12}, {14, 0}, {18, 0},
                            {28, -20}, {33, -29}, {43, -127}, {47, -50}},
                .columns = {{1, 100}, {4, 42}, {9, 18}, {16, -1}}};
}

// Near full scale in column 1 of rows 24 to 40, with a trough at row 9.
Grid smoothbluesky_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 30}, {9, -19}, {17, 33}, {22, 107}, {24, 124}, {40, 124}, {47, 30}},
                .columns = {{0, 0}, {1, 100}, {2, 61}, {5, 9}, {9, 22}, {16, 0}}};
}

// Raises rows 22 to 35, except in the last columns, which fall by a step or two.
Grid vividbluesky_wide_gain(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{22, 33}, {28, 42}, {35, 10}},
                .columns = {{1, 60}, {2, 100}, {3, 74}, {10, 8}, {14, 0}, {16, -4}}};
}

// clang-format on

}
