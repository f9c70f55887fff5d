// Stand-in grids, axes and curves of the portrait scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// A trough at row 8 and a crest at row 28, both strongest in column 2.
Grid portrait_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {8, -29}, {20, 14}, {28, 69}, {36, 8}, {47, 0}},
                .columns = {{0, 0}, {2, 100}, {5, 41}, {16, 0}}};
}

// One wave over rows 6 to 35, strongest in column 1.
Grid portrait_shift() {
    return Grid{}
        + Swell{.rows    = {{6, -4}, {14, 28}, {20, 0}, {23, 0}, {30, -28}, {35, 7}},
                .columns = {{0, 41}, {1, 100}, {6, 30}, {16, 0}}};
}

// Nearly level across the columns: a trough at row 7 and a crest at row 27.
Grid styled_portrait_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 10}, {7, -12}, {16, 13}, {27, 50}, {38, 10}, {47, 10}},
                .columns = {{1, 0}, {2, 53}, {6, 100}, {14, 74}, {16, 0}}};
}

// A crest at row 16, then a slow fall to row 47.
Grid styled_portrait_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {9, 4}, {16, 32}, {28, 7}, {36, -4}, {47, -17}},
                .columns = {{0, 0}, {1, 88}, {2, 100}, {7, 100}, {12, 63}, {16, -24}}};
}

// A crest at row 16 in the first columns, and a trough at row 35 in the last.
Grid styled_portrait_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 10}, {8, 17}, {16, 47}, {23, 11}, {35, -3}},
                .columns = {{0, 19}, {1, 100}, {2, 72}, {4, 69}, {8, 24}, {12, 3}, {16, -2}}}
        + Swell{.rows    = {{24, 0}, {35, -43}},
                .columns = {{4, 0}, {16, 100}}};
}

// Level across the columns, with a crest at row 29 that peaks in column 2.
Grid smoothportrait_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 5}, {7, -12}, {12, 8}, {38, 27}, {43, 26}, {47, 5}},
                .columns = {{1, 0}, {2, 100}, {13, 100}, {16, 0}}}
        + Swell{.rows    = {{20, 0}, {29, 90}, {38, 0}},
                .columns = {{0, 0}, {2, 100}, {9, 0}}};
}

// Steepens the trough, adds a second crest at row 19 and lifts the rows around row 0.
Grid vividportrait_wide_gain(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{0, 6}, {3, 0}, {8, -3}, {10, -15}, {14, 0},
                            {19, 114}, {25, 0}, {35, 0}, {40, 8}, {47, 6}},
                .columns = {{1, 0}, {2, 100}, {10, 60}, {12, 59}, {16, 0}}};
}

// clang-format on

// Entries 17 to 32 of two axes, which lead over from record 11's to the even one of record 14.
Table portrait_axis_12() {
    return {2, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15};
}

Table portrait_axis_13() {
    return {2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
}

// Three curves, each a fifth further on the way from one neighbour to the other.
Table portrait_curves_5_to_7(const Table& record4, const Table& record8) {
    return tabulate(3, [&](int step) {
        return tabulate(record4.size(),
                        [&](int i) { return blend(record4[i], record8[i], step + 1, 5); });
    });
}

}
