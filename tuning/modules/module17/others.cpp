// Module 17 for pets and for scenes with no particular subject.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid others_gain() {
    const Table row{128, 128, 128, 128, 132, 137, 147, 149, 148,
                    148, 142, 142, 136, 135, 133, 131, 127};
    return standin::others_gain().with_rows(0, row);
}

Grid vividothers_gain_0() {
    const Table row{128, 128, 128, 128, 142, 146, 147, 149, 148,
                    148, 142, 142, 136, 135, 133, 131, 127};
    return standin::vividothers_gain_0().with_rows(0, row);
}

Grid others_gain_7() {
    const Table row{128, 129, 129, 131, 136, 138, 141, 146, 147,
                    146, 149, 150, 148, 148, 144, 136, 128};
    return standin::others_gain_7().with_rows(0, row).with_cells(32, 3, 212);
}

Grid others_shift() {
    const Table row{128, 128, 128, 128, 118, 123, 122, 123, 124,
                    124, 122, 126, 125, 127, 124, 126, 127};
    return standin::others_shift().with_rows(0, row);
}

Grid others_wide_gain_1() {
    const Table row{128, 128, 128, 128, 142, 146, 147, 149, 148,
                    148, 147, 146, 144, 141, 137, 133, 127};
    return standin::others_wide_gain_1(vividothers_gain_0()).with_rows(0, row);
}

Grid smoothothers_gain_0() {
    const Table row{128, 128, 128, 128, 135, 137, 138, 139, 138,
                    138, 135, 135, 132, 132, 131, 130, 127};
    return standin::smoothothers_gain_0().with_rows(0, row);
}

Grid smoothothers_gain_3() {
    const Table row{128, 117, 116, 116, 114, 110, 118, repeat(128, 10)};
    return standin::smoothothers_gain_3().with_rows(0, row).with_cells(39, 1, 59);
}

// Video shares these with the still scenes.
void set_first_wide_grids(Module& m) {
    set_wide(m, kWideShifts[0], others_shift().with_neutral_margin());
    set_wide(m, kWideGains[0], others_gain());
}

void set_still(Module& m) {
    set_header(m, {.scene = 18, .word4 = 1, .word5 = 1, .word10 = 0});
    set_tables(m, 7, 9, others_gain_7());
    set_tables(m, 10, 12, others_shift());
    set_tables(m, 13, 16, others_shift().with_neutral_margin());
    set_tables(m, 17, 19, others_shift_17());
    switch_areas_off(m);
    m.set(kPairBetweenAreas, {1, 60});
    set_first_wide_grids(m);
    set_wide(m, kWideShifts[1], others_shift());
    set_wide(m, kWideGains[1], others_wide_gain_1());
}

}

Grid others_shift_17() {
    return standin::others_shift_17().with_neutral_rows({0, 16, 17, 20, 24, 47});
}

void smoothothers(Module& m) {
    set_still(m);
    set_tables(m, 0, 2, smoothothers_gain_0());
    set_tables(m, 3, 6, smoothothers_gain_3());
}

void vividothers(Module& m) {
    set_still(m);
    set_tables(m, 0, 2, vividothers_gain_0());
    set_tables(m, 3, 6, others_gain());
}

void video_others(Module& m) {
    set_header(m, {.scene = 18, .word2 = 1, .word11 = 1});
    set_tables(m, 0, 9, standin::video_others_gain(others_gain_7()));
    set_tables(m, 10, 19, standin::video_others_shift(others_shift_17()));
    set_first_wide_grids(m);
}

}
