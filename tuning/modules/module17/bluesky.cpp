// Module 17 for blue sky.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid smoothbluesky_wide_shift() {
    return standin::smoothbluesky_wide_shift()
        .with_cells(through(0, 20), 0, 255)
        .with_column(0, {21, 27, 40, 43, 47}, {254, 145, 57, 128, 255})
        .with_cells(through(42, 44), 1, 0);
}

Grid smoothbluesky_wide_gain() {
    return standin::smoothbluesky_wide_gain()
        .with_rows(22, {128, 235, 193, 176})
        .with_cells({24, 25, 32, 40}, 1, 255)
        .with_cells(9, 1, 109);
}

Grid styled_bluesky_gain() {
    const Table row{128, 164, 158, 155, 156, 157, 158, 162, 164,
                    162, 160, 158, 156, 155, 146, 136, 128};
    return standin::styled_bluesky_gain()
        .with_rows(0, row)
        .with_column(1, through(28, 31), {225, 219, 231, 227})
        .with_cells({through(15, 26), through(42, 44)}, 16, 127);
}

Grid styled_bluesky_shift() {
    return standin::styled_bluesky_shift(others_shift_17())
        .with_cells(35, 0, 73)
        .with_cells(13, 16, 174);
}

Grid vividbluesky_wide_gain() {
    return standin::vividbluesky_wide_gain(smoothbluesky_wide_gain())
        .with_rows(22, {128, 255, 226, 200});
}

void set_styled(Module& m) {
    set_header(m, {.scene = 4, .word2 = 1, .word4 = 1, .word5 = 1, .word10 = 0, .word11 = 1});
    set_tables(m, 0, 9, styled_bluesky_gain());
    set_tables(m, 10, 19, styled_bluesky_shift());
    switch_areas_off(m);
    boosted_areas(m);
    m.set(kAreas[0], kAreaRamp, {105, 108, 110, 114, 117, 120, 122, 124, 126, 128, 130});
}

}

// The one scene that leaves all twenty tables neutral.
void bluesky(Module& m) {
    set_header(m, {.scene = 3, .word2 = 1, .word4 = 1, .word5 = 1, .word11 = 1});
    switch_areas_off(m);
    boosted_areas(m);
    set_wide(m, kWideShifts[0], standin::bluesky_wide_shift());
    set_wide(m, kWideGains[0], standin::bluesky_wide_gain());
}

void smoothbluesky(Module& m) {
    set_styled(m);
    set_wide(m, kWideShifts[0], smoothbluesky_wide_shift());
    set_wide(m, kWideGains[0], smoothbluesky_wide_gain());
}

void vividbluesky(Module& m) {
    set_styled(m);
    set_wide(m, kWideShifts[0],
             smoothbluesky_wide_shift().with_added(through(27, 30), through(0, 8), 5));
    set_wide(m, kWideGains[0], vividbluesky_wide_gain());
}

}
