// Stand-in grids of the night scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// A crest around row 27, strongest in column 1.
Grid night_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 30}, {12, 0}, {27, 104}, {38, 20}, {47, 30}},
                .columns = {{0, 0}, {1, 100}, {3, 30}, {16, 0}}};
}

// A crest at row 20 and a trough at row 40, strongest in column 0.
Grid night_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 20}, {7, 0}, {20, 60}, {40, -91}, {47, 20}},
                .columns = {{0, 100}, {2, 40}, {6, 10}, {16, 0}}};
}

// One shallow wave from column 5 on.
Grid night_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {10, 21}, {19, 0}, {29, 0}, {37, -21}, {47, 0}},
                .columns = {{4, 0}, {5, 100}, {9, 37}, {16, -2}}};
}

// Two humps from column 3 on.
Grid night_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 14}, {10, 40}, {20, -2}, {32, 60}, {41, 16}, {47, 14}},
                .columns = {{2, 0}, {5, 100}, {10, 46}, {16, 0}}};
}

// A narrow ridge in column 1, wider around row 27, and a hollow at row 29 of column 11.
Grid styled_night_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 78}, {1, 120}, {10, 30}, {18, 40},
                            {25, 124}, {28, 124}, {36, 51}, {47, 78}},
                .columns = {{0, 0}, {1, 100}, {2, 23}, {3, 14}, {15, 0}}}
        + Swell{.rows    = {{23, 0}, {27, 98}, {28, 98}, {32, 0}},
                .columns = {{1, 0}, {2, 100}, {5, 0}}}
        + Swell{.rows    = {{24, 0}, {29, -27}, {34, 0}},
                .columns = {{6, 0}, {11, 100}, {16, 0}}};
}

// Column 0 has a course of its own; the others have troughs at row 40 and around row 0.
Grid styled_night_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 86}, {7, -4}, {20, 108}, {40, -91}, {47, 85}},
                .columns = {{0, 100}}}
        + Swell{.rows    = {{0, -23}, {8, -10}, {20, 40}, {30, 10}, {40, -120}, {47, -23}},
                .columns = {{1, 100}, {3, 40}, {7, 10}, {16, 2}}}
        + Swell{.rows    = {{42, 0}, {48, -44}, {54, 0}},
                .columns = {{1, 0}, {2, 100}, {4, 50}, {7, 0}}};
}

// A wave from column 5 on, with its trough in rows 33 to 40; the last columns dip around row 0.
Grid styled_night_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {10, 17}, {20, 0}, {28, 0},
                            {33, -33}, {37, -43}, {40, -33}, {47, 0}},
                .columns = {{4, 0}, {5, 100}, {8, 36}, {16, 0}}}
        + Swell{.rows    = {{42, 0}, {47, -64}, {48, -64}, {53, 0}},
                .columns = {{8, 0}, {16, 100}}};
}

// Two humps from column 3 on, the higher at row 32.
Grid smoothnight_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 25}, {10, 65}, {20, -2}, {32, 109}, {40, 28}, {47, 25}},
                .columns = {{2, 0}, {5, 100}, {12, 43}, {16, 0}}};
}

// Raises columns 3 to 15 from row 36 round to row 9; column 16 falls a step in half of those rows.
Grid vividnight_wide_gain(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{36, 13}, {45, 17}, {57, 14}},
                .columns = {{3, 44}, {5, 100}, {15, 13}}}
        + Swell{.rows    = {{43, -1}, {53, -1}},
                .columns = {{16, 100}}};
}

// clang-format on

}
