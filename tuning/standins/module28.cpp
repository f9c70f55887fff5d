/*
 * Returns fixed tables for the default, video and HDR records, built from a few numbers each by
 * helpers that repeat, halve, interpolate or tabulate. The functions share no state and can be
 * called in any order. What ties them together is shape: the row count and row width of each table
 * have to suit the records it is laid into.
 */
#include "standins/module28.h"

#include "modules/float_groups.h"
#include "standins/recipes.h"

namespace pq::tuning::standin::module28 {

Table default_curve() {
    return repeat(512, 8);
}

Reals default_group_c() {
    return halves(0.2, 0.15);
}

Reals default_group_d() {
    return halves({0.034, 0.028}, 0.018);
}

Table default_wave() {
    // The hump is symmetrical, 94 entries up and 94 down, so entry 141 is back at 27. The last two
    // knots are both 0, which keeps entries 188 to 194 flat.
    return polyline({{0, 5}, {94, 54}, {188, 0}, {194, 0}});
}

Reals video_first_halves_a() {
    // Three equal rows, three more and a single one make the seven records; within a row the last
    // two values are equal.
    return {
        repeat_reals({1.0, 1.5, 1.8, 1.8}, 3),
        repeat_reals({1.0, 1.5, 2.0, 2.0}, 3),
        {1.0, 1.5, 2.1, 2.1},
    };
}

Reals video_second_halves_a() {
    return {
        repeat_reals({0.0, 0.0, 0.0, 0.0}, 3),
        {0.05, 0.1, 0.1, 0.1},
        {0.1, 0.2, 0.2, 0.2},
        {0.15, 0.3, 0.3, 0.3},
    };
}

Reals video_group_c() {
    return halves(0.18, 0.12);
}

Reals video_groups_d() {
    return {
        halves(0.026, 0.0),  halves(0.032, 0.008), halves(0.04, 0.016),
        halves(0.05, 0.024), halves(0.06, 0.03),   halves(0.08, 0.04),
        halves(0.12, 0.05),  halves(0.18, 0.06),   halves(0.26, 0.08),
    };
}

Table video_wave() {
    return polyline({{0, 0}, {32, 22}, {97, -25}, {162, 25}, {193, 0}, {194, 0}});
}

Reals hdr_first_halves_a() {
    // clang-format off
    return {
        {0.1,  0.23, 0.33, 0.33},
        {0.2,  0.35, 0.48, 0.48},
        {0.3,  0.55, 0.8,  0.8 },
        {0.45, 0.7,  1.05, 1.05},
        {0.6,  0.95, 1.4,  1.4 },
        {0.8,  1.2,  1.73, 1.73},
    };
    // clang-format on
}

Table hdr_curves() {
    // Row 0 is record 1. Its flank is 230, 616, 835 and that of row 4 is 150, 512, 775: the outer
    // values sink faster than the inner one, which narrows the bell. A row starts at 0 but has no
    // closing 0, so it ends on the mirrored flank's lowest value.
    return tabulate(5, [](int row) {
        const Table flank{230 - 20 * row, 616 - 26 * row, 835 - 15 * row};
        return Table{0, flank, 1'024, reversed(flank)};
    });
}

Reals hdr_groups_d() {
    // clang-format off
    return {
        {0.015, 0.015, 0.015, 0.015,   0.0,   0.0,   0.0,   0.0  },
        {0.02,  0.02,  0.02,  0.02,    0.008, 0.008, 0.008, 0.008},
        {0.026, 0.026, 0.026, 0.026,   0.012, 0.016, 0.016, 0.016},
        {0.04,  0.04,  0.04,  0.04,    0.02,  0.02,  0.024, 0.024},
    };
    // clang-format on
}

}
