/*
 * Supplies values for the curves, grid and parameters of module 0. Some functions write straight
 * into the module, at named places or absolute offsets, while `default_square` and
 * `video_ordinates` return tables for the caller to place. The video values are chosen relative to
 * the default ones, so the two have to be changed together.
 */
#include "standins/module0.h"

#include "modules/module0/module0.h"

namespace pq::tuning::standin::module0 {

using namespace tuning::module0;

void default_curves(Module& m) {
    m.set(kFallingCurve.all(), kX, reversed(usual_abscissae()));
    m.set(kFallingCurve.all(), kY, {0, 0, 0, 0, -4, -8, -12, -16, -29, -44});
    // The first two ordinates of these curves are not written here. The other eight run from 36 to
    // 64, and from 50 to 85 in curves 3 and 5.
    m.set(kCurves.pick({2, 4}), ordinates_from(2), ramp(36, 4, 8));
    m.set(kCurves.pick({3, 5}), ordinates_from(2), ramp(50, 5, 8));
    m.set(kLateCurves.all(), ordinates_from(1), {4'096, ramp(4'608, 128, 8)});

    m.set(Places{{3'006'272, 3'006'356, 3'012'436}}, kX, usual_abscissae());
    m.set(Places{{3'008'816, 3'009'280, 3'009'400, 3'009'480}}, kX, low_abscissae());
    // Some runs have gaps. After the four words at 3,009,520 come 3,009,540 and 3,009,548, which
    // passes over 3,009,536 and 3,009,544; `video_parameters` writes those two.
    m.set_words({
        {3'006'460, ramp(90, 8, 4)},
        {3'009'344, ramp(2'400, 200, 4)},
        {3'009'440, ramp(14, 5, 5)},
        {3'009'520, {20, 25, 30, 40}},
        {3'009'540, 70},
        {3'009'548, {95, 110, 125}},
        {3'012'248, {10, 30, 45, 60, 70, 80, 90, 110, 130}},
        {3'012'360, {25, 35, 40, 55, 70, 85}},
        {3'012'476, repeat(100, kPoints)},
    });

    // Entry i gets 10,000 * (i + 1). Entry 4 is passed over, and entry 5 continues the same
    // spacing.
    m.set_each(kStepsB.range(0, 3), kStepX, ramp(10'000, 10'000, 4));
    m.set(kStepsB[5], kStepX, 60'000);
}

void default_parameters(Module& m) {
    m.set_words({
        {3'012'520, {1'536, 2'560, 3'584}},
        {3'014'652, repeat(180, 8)},
        {3'014'764, repeat(180, 14)},
        {3'014'820, 8},
    });
}

// A cell is 20 + 290 * row + 200 * column, so the last one is 20 + 1,740 + 1,200 = 2,960.
Table default_square() {
    return tabulate(7, [](int row) { return ramp(20 + 290 * row, 200, 7); });
}

Table video_ordinates() {
    // From the third point on, both curves lie 2 above their defaults: 38 to 66 against 36 to 64,
    // and 52 to 87 against 50 to 85.
    const Table gentle{{12, 24}, ramp(38, 4, 8)};
    const Table steep{{18, 34}, ramp(52, 5, 8)};
    return {{12, 16, 18, 22, 22, 22, 18, 18, 22, 22},
            {145, 155, 155, 160, 165, 165, 170, 180, 190, 200},
            gentle,
            steep,
            gentle,
            steep};
}

// A list fills neighbouring cells of a row from the one named, so its length decides which
// calibrated cells stay untouched.
void video_grid_cells(Module& m) {
    m.set_words({
        {grid_cell(3, 5), 63},
        {grid_cell(3, 10), {40, 30, 24, 20}},
        {grid_cell(4, 4), 70},
        {grid_cell(4, 8), {60, 54}},
        {grid_cell(5, 0), {100, 95, 85}},
        {grid_cell(6, 0), {110, 100, 90}},
        {grid_cell(6, 9), {62, 56, 46, 36}},
        {grid_cell(7, 0), {110, 100, 90, 85}},
        {grid_cell(7, 9), {62, 56, 46, 36, 30}},
    });
}

void video_parameters(Module& m) {
    m.set_words({
        {3'006'396, repeat(20, kPoints)},
        {3'006'460, ramp(88, 6, 4)},
        {3'009'536, 50},
        {3'009'544, 90},
        {3'013'676, 15},
        {3'014'928, {40, 40, 60}},
    });
}

}
