// Stand-in grids of the supernight scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// Reaches full scale in column 5 around row 32.
Grid supernight_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 30}, {10, 60}, {20, 0}, {32, 127}, {41, 30}, {47, 30}},
                .columns = {{0, 0}, {5, 100}, {10, 60}, {16, 0}}};
}

// A crest at row 12 and a trough at row 37, strongest in column 1.
Grid supernight_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {12, 30}, {24, 0}, {37, -71}, {47, 0}},
                .columns = {{0, 60}, {1, 100}, {6, 24}, {16, 0}}};
}

// One wave from column 5 on.
Grid supernight_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {10, 43}, {20, 0}, {28, 0}, {37, -19}, {47, 0}},
                .columns = {{4, 0}, {5, 100}, {9, 36}, {16, 3}}};
}

// Two humps from column 3 on.
Grid supernight_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 21}, {10, 72}, {20, -2}, {32, 107}, {42, 24}, {47, 21}},
                .columns = {{2, 0}, {5, 100}, {12, 45}, {16, 0}}};
}

// A wave from column 5 on, with its trough in rows 33 to 40; the last columns dip around row 0.
Grid styled_supernight_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {10, 26}, {18, 0}, {28, 0},
                            {33, -32}, {37, -46}, {40, -32}, {47, 0}},
                .columns = {{4, 0}, {5, 100}, {9, 35}, {16, 9}}}
        + Swell{.rows    = {{42, 0}, {47, -64}, {48, -64}, {53, 0}},
                .columns = {{8, 0}, {16, 100}}};
}

// Two humps from column 3 on, both near full scale in column 5.
Grid smoothsupernight_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 30}, {10, 125}, {11, 125}, {20, -2},
                            {30, 125}, {33, 125}, {42, 40}, {47, 30}},
                .columns = {{2, 0}, {5, 100}, {6, 90}, {10, 51}, {16, 0}}};
}

// Raises columns 3 to 15 from row 36 round to row 9; column 16 falls a step in half of those rows.
Grid vividsupernight_wide_gain(const Grid& smooth) {
    return smooth
        + Swell{.rows    = {{36, 8}, {47, 18}, {57, 23}},
                .columns = {{3, 40}, {5, 100}, {15, 11}}}
        + Swell{.rows    = {{43, -1}, {53, -1}},
                .columns = {{16, 100}}};
}

// A plateau over columns 5 to 10, highest at row 10 and sunk at row 22.
Grid styled_supernight_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 80}, {10, 120}, {22, -18}, {33, 90}, {47, 80}},
                .columns = {{1, 0}, {4, 42}, {5, 100}, {10, 100}, {12, 63}, {16, 0}}};
}

// A crest at row 12 and a trough at row 37, strongest in column 5.
Grid styled_supernight_shift() {
    return Grid{}
        + Swell{.rows    = {{0, -5}, {12, 29}, {24, 0}, {37, -46}, {47, -5}},
                .columns = {{0, 40}, {5, 100}, {11, 70}, {16, 6}}};
}

// clang-format on

}
