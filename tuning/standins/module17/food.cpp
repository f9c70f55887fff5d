// Stand-in grids of the food scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// A hump around row 11, from column 4 on.
Grid food_gain_0() {
    return Grid{}
        + Swell{.rows    = {{0, 24}, {11, 56}, {22, 14}, {31, -4}, {40, 10}, {47, 24}},
                .columns = {{3, 0}, {5, 100}, {12, 60}, {16, 0}}};
}

// A little lower around row 0.
Grid food_gain_3() {
    return food_gain_0()
        + Swell{.rows    = {{44, 0}, {48, -8}, {53, 0}},
                .columns = {{7, 0}, {10, 100}, {16, 0}}};
}

// A lower hump that starts at column 1.
Grid food_gain_7() {
    return Grid{}
        + Swell{.rows    = {{0, 16}, {11, 44}, {22, 12}, {31, 0}, {40, 6}, {47, 16}},
                .columns = {{0, 0}, {3, 100}, {12, 60}, {16, 0}}};
}

// A trough at row 4 and a crest at row 16, from column 4 on.
Grid food_shift_10() {
    return Grid{}
        + Swell{.rows    = {{0, -7}, {4, -15}, {16, 14}, {24, 0}, {32, 0}, {40, 6}, {47, -7}},
                .columns = {{3, 0}, {4, 100}, {10, 53}, {16, 5}}};
}

// A slow wave, strongest in column 1.
Grid food_shift_17() {
    return Grid{}
        + Swell{.rows    = {{0, -30}, {8, -48}, {22, 24}, {36, 8}, {47, -30}},
                .columns = {{0, 50}, {1, 100}, {4, 24}, {16, 0}}};
}

// A hump around row 11, from column 4 on.
Grid smoothfood_gain_0() {
    return Grid{}
        + Swell{.rows    = {{0, 57}, {11, 100}, {19, 58}, {27, -3}, {34, 47}, {43, 38}, {47, 57}},
                .columns = {{3, 0}, {4, 52}, {5, 100}, {7, 78}, {13, 38}, {16, 0}}};
}

// Lowers columns 8 to 15 from row 46 round to row 3.
Grid smoothfood_gain_3(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{46, -7}, {49, -11}, {51, -7}},
                .columns = {{8, 100}, {15, 24}}};
}

// Lowers columns 4 to 15 from row 46 round to row 3.
Grid vividfood_gain(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{46, -6}, {48, -23}, {51, -18}},
                .columns = {{4, 18}, {7, 55}, {8, 100}, {15, 34}}};
}

// A low hump around row 11; the last columns dip around row 0.
Grid smoothfood_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 18}, {11, 33}, {27, 23}, {29, 13}, {41, 15}, {47, 18}},
                .columns = {{3, 0}, {4, 58}, {5, 100}, {11, 4}, {16, 0}}}
        + Swell{.rows    = {{45, 0}, {48, -10}, {51, 0}},
                .columns = {{7, 0}, {12, 100}, {16, 100}}};
}

// A high hump around row 11 that starts at column 1.
Grid styled_food_gain_7() {
    return Grid{}
        + Swell{.rows    = {{0, 32}, {11, 117}, {22, 30}, {31, -3}, {40, 14}, {47, 32}},
                .columns = {{0, 0}, {1, 60}, {3, 100}, {8, 72}, {12, 62}, {16, 0}}};
}

// A shallow wave after the neutral row 5; before it only the last columns move.
Grid vividfood_shift() {
    return Grid{}
        + Swell{.rows    = {{5, 0}, {6, -8}, {8, -9}, {16, 18},
                            {24, -1}, {32, -1}, {40, -1}, {47, -4}},
                .columns = {{3, 0}, {6, 100}, {9, 47}, {16, 17}}}
        + Swell{.rows    = {{0, 4}, {4, 2}},
                .columns = {{11, 0}, {15, 100}, {16, 0}}};
}

// Adds a trough in the neutral cells of rows 0 to 5.
Grid smoothfood_shift(const Grid& vivid) {
    return vivid
        + Swell{.rows    = {{0, -11}, {3, -16}, {5, -1}},
                .columns = {{4, 100}, {7, 40}, {10, 0}}};
}

// Column 0 swings one way and the other columns the other, most in column 1.
Grid styled_food_shift_17() {
    return Grid{}
        + Swell{.rows    = {{0, 67}, {14, 10}, {26, -30}, {38, 10}, {47, 66}},
                .columns = {{0, 100}}}
        + Swell{.rows    = {{0, -63}, {5, -84}, {16, -10}, {27, 24}, {38, -15}, {47, -62}},
                .columns = {{1, 100}, {2, 43}, {4, 17}, {12, 3}, {16, 8}}};
}

// clang-format on

}
