// Stand-in grids of the sunset scenes.
#include "standins/module17/standins.h"
#include "standins/module17/swell.h"

namespace pq::tuning::standin::module17 {

// clang-format off

// One wave, strongest in column 0.
Grid sunset_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 0}, {9, 0}, {19, 42}, {27, 0}, {34, 0}, {40, -25}, {47, 0}},
                .columns = {{0, 100}, {3, 38}, {9, 12}, {16, 0}}};
}

// A crest around row 25, strongest in column 1.
Grid sunset_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 22}, {10, -2}, {17, 20}, {25, 109}, {33, 18}, {47, 22}},
                .columns = {{0, 0}, {1, 100}, {3, 38}, {16, 0}}};
}

// Column 0 has a course of its own; the others share a trough at row 40.
Grid styled_sunset_wide_shift() {
    return Grid{}
        + Swell{.rows    = {{0, 121}, {6, -3}, {19, 107}, {20, 107}, {40, -88}, {47, 120}},
                .columns = {{0, 100}}}
        + Swell{.rows    = {{0, -21}, {5, 0}, {10, 0}, {18, 35}, {31, 0}, {40, -108}, {47, -21}},
                .columns = {{1, 100}, {5, 37}, {8, 9}, {16, 1}}};
}

// A ridge in column 1, near full scale except around rows 9 and 44.
Grid styled_sunset_wide_gain() {
    return Grid{}
        + Swell{.rows    = {{0, 100}, {1, 124}, {9, -2}, {16, 124}, {38, 124}, {44, 60}, {47, 100}},
                .columns = {{0, 0}, {1, 100}, {2, 52}, {5, 22}, {16, 0}}};
}

// clang-format on

}
