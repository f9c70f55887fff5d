// Stand-in grids of the flower and greenplant scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// Strongest in column 1 around row 15, fading towards the last column.
Grid flower_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 24}, {6, 12}, {15, 55}, {26, 18}, {35, -6}, {41, 8}, {47, 24}},
                .columns = {{0, 0}, {1, 100}, {9, 56}, {16, 0}}};
}

// A slow wave down the rows, level across columns 0 to 2.
Grid flower_shift() {
    return Grid{}
        + Swell{.rows    = {{0, -8}, {5, -9}, {18, 9}, {32, 3}, {47, -8}},
                .columns = {{0, 100}, {2, 100}, {4, 62}, {9, 58}, {14, 0}}};
}

// Two humps between the neutral rows 8 and 34; the last columns dip around row 0.
Grid smoothflower_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{8, 0}, {16, 36}, {26, 33}, {34, 0}, {43, 9}, {47, 0}},
                .columns = {{2, 0}, {5, 100}, {16, 9}}}
        + Swell{.rows    = {{41, 0}, {47, -15}, {49, -15}, {56, 0}},
                .columns = {{9, 0}, {12, 100}, {16, 100}}};
}

// Strongest in column 1 around row 15, fading towards the last column.
Grid smoothgreenplant_gain_0() {
    return Grid{}
        + Swell{.rows    = {{0, 13}, {6, 20}, {15, 74}, {26, 24}, {35, -7}, {41, 5}, {47, 13}},
                .columns = {{0, 0}, {1, 100}, {3, 64}, {8, 50}, {16, 0}}};
}

// A hump around row 15, from column 4 on.
Grid smoothgreenplant_gain_3() {
    return Grid{}
        + Swell{.rows    = {{0, 12}, {6, 16}, {15, 44}, {26, 18}, {35, -7}, {41, 5}, {47, 12}},
                .columns = {{3, 0}, {4, 100}, {6, 96}, {16, 0}}};
}

// A shallow wave over all columns, and a deep trough around row 0 in the first three.
Grid smoothgreenplant_shift() {
    return Grid{}
        + Swell{.rows    = {{0, -7}, {6, -1}, {10, 5}, {17, -12}, {19, -9},
                            {27, 0}, {29, 0}, {36, 1}, {43, 0}, {47, -7}},
                .columns = {{0, 100}, {4, 100}, {12, 49}, {16, 15}}}
        + Swell{.rows    = {{0, -94}, {4, 23}, {9, 14}, {16, 2},
                            {24, 12}, {34, 10}, {41, -9}, {47, -92}},
                .columns = {{0, 100}, {1, 38}, {2, 7}, {4, 0}}};
}

// Raises rows 22 to 35, most of all in column 0.
Grid vivid_plant_shift(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{22, 100}, {30, 49}, {35, 22}},
                .columns = {{0, 100}, {2, 30}, {7, 12}, {16, -5}}};
}

// Reaches full scale in column 1 around row 15.
Grid greenplant_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 46}, {6, 58}, {15, 127}, {26, 59}, {33, -7}, {43, 33}, {47, 46}},
                .columns = {{0, 0}, {1, 100}, {3, 66}, {6, 60}, {16, 0}}};
}

// Takes back some of the right half in rows 9 to 21 and from row 36 round to row 1.
Grid vividflower_wide_gain(const Grid& greenplant) {
    return greenplant
        + Swell{.rows    = {{9, -3}, {14, -11}, {21, -4}, {22, 0},
                            {35, 0}, {36, -2}, {43, -6}, {49, -9}},
                .columns = {{5, 0}, {7, 12}, {11, 100}, {16, 0}}};
}

// A high hump around row 15, from column 4 on.
Grid vividgreenplant_gain_3() {
    return Grid{}
        + Swell{.rows    = {{0, 24}, {6, 32}, {15, 88}, {26, 36}, {35, -7}, {41, 10}, {47, 24}},
                .columns = {{3, 0}, {4, 100}, {6, 96}, {16, 0}}};
}

// clang-format on

}
