// Stand-in grids of the others and pet scenes, and the video leaves that resemble them.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// A broad hump from column 4 on, which reaches into the first columns around row 27.
Grid vividothers_gain_0() {
    return Grid{}
        + Swell{.rows    = {{0, 21}, {8, 42}, {16, 84}, {26, 25}, {36, -13}, {44, 6}, {47, 21}},
                .columns = {{3, 0}, {4, 60}, {7, 100}, {8, 98}, {16, 0}}}
        + Swell{.rows    = {{20, 0}, {27, 29}, {34, 0}},
                .columns = {{0, 0}, {3, 100}, {5, 0}}};
}

// Differs a little in columns 10 to 15.
Grid others_wide_gain_1(const Grid& vivid) {
    return vivid
        + Swell{.rows    = {{0, 8}, {12, 4}, {24, 4}, {37, 2}, {47, 8}},
                .columns = {{9, 0}, {12, 100}, {16, 0}}};
}

// About half the swing of the vivid style's.
Grid smoothothers_gain_0() {
    return Grid{}
        + Swell{.rows    = {{0, 10}, {9, 12}, {16, 42}, {27, 23}, {36, -13}, {40, -6}, {47, 10}},
                .columns = {{3, 0}, {4, 65}, {7, 100}, {9, 95}, {16, 0}}}
        + Swell{.rows    = {{20, 0}, {27, 11}, {34, 0}},
                .columns = {{0, 0}, {3, 100}, {5, 0}}};
}

// Two humps and a dip from column 4 on, with neutral rows between them.
Grid others_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 21}, {6, 10}, {12, 41}, {16, 0},
                            {31, 0}, {35, -13}, {38, 4}, {47, 21}},
                .columns = {{3, 0}, {4, 21}, {6, 91}, {7, 100}, {9, 94}, {16, 0}}};
}

// Touches only the left half, and lowers it most around row 39.
Grid smoothothers_gain_3() {
    return Grid{}
        + Swell{.rows    = {{0, -13}, {9, 6}, {15, 21}, {21, 4}, {30, -8}, {39, -69}, {47, -13}},
                .columns = {{0, 0}, {1, 100}, {5, 89}, {7, 0}}};
}

// A low hump in the middle columns, and a high one in column 3 around row 32.
Grid others_gain_7() {
    return Grid{}
        + Swell{.rows    = {{0, 22}, {12, 30}, {22, -1}, {26, 0}, {38, 8}, {47, 22}},
                .columns = {{0, 0}, {2, 5}, {7, 82}, {11, 100}, {14, 74}, {16, 0}}}
        + Swell{.rows    = {{22, 0}, {32, 84}, {42, 0}},
                .columns = {{0, 0}, {3, 100}, {9, 30}, {16, 0}}};
}

// A shallow wave from column 4 on, and a patch in columns 1 to 3 of rows 22 to 32.
Grid others_shift() {
    return Grid{}
        + Swell{.rows    = {{0, -8}, {6, -18}, {13, 0}, {19, 0},
                            {27, 13}, {34, 0}, {38, 0}, {47, -8}},
                .columns = {{3, 0}, {4, 100}, {6, 62}, {12, 50}, {16, 9}}}
        + Swell{.rows    = {{22, 8}, {26, 13}, {31, 4}, {32, 1}},
                .columns = {{0, 0}, {1, 40}, {3, 100}}};
}

// Grows towards the last column: a crest at row 13 and a trough at row 35.
Grid others_shift_17() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {13, 46}, {16, 0}, {17, 0}, {18, 4},
                            {20, 0}, {22, -4}, {24, 0}, {35, -33}, {47, 0}},
                .columns = {{0, 0}, {4, 30}, {16, 100}}};
}

// A little higher in the middle columns around row 12.
Grid video_others_gain(const Grid& still) {
    return still
        + Swell{.rows    = {{6, 0}, {12, 3}, {18, 0}},
                .columns = {{0, 0}, {8, 100}, {16, 0}}};
}

// A little lower in the middle columns around row 8.
Grid video_others_shift(const Grid& still) {
    return still
        + Swell{.rows    = {{2, 0}, {8, -3}, {14, 0}},
                .columns = {{0, 0}, {8, 100}, {16, 0}}};
}

// clang-format on

}
