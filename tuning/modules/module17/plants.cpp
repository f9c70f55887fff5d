// Module 17 for flowers and green plants.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid flower_gain() {
    const Table row{128, 152, 152, 150, 148, 147, 145, 144, 142,
                    141, 140, 139, 137, 134, 132, 130, 128};
    return standin::flower_gain().with_rows(0, row).with_cells(15, 1, 183);
}

Grid flower_shift() {
    const Table row{120, 120, 120, 122, 123, 123, 123, 123, 123,
                    123, 124, 125, 127, 128, 128, 127, 129};
    return standin::flower_shift().with_rows(0, row);
}

Grid greenplant_gain() {
    const Table row{128, 174, 165, 158, 157, 157, 156, 153, 150,
                    148, 145, 142, 138, 135, 133, 130, 127};
    return standin::greenplant_gain().with_rows(0, row);
}

Grid smoothgreenplant_shift() {
    const Table row{28,  87,  115, 120, 121, 123, 122, 123, 123,
                    123, 124, 124, 124, 125, 126, 127, 129};
    return standin::smoothgreenplant_shift().with_rows(0, row).with_column(0, {4, 47}, {149, 30});
}

Grid vivid_plant_shift() {
    return standin::vivid_plant_shift(smoothgreenplant_shift()).with_cells(22, 0, 232);
}

Grid smoothflower_wide_gain() {
    return standin::smoothflower_wide_gain()
        .with_rows(0, {repeat(128, 10), 123, 118, repeat(113, 5)})
        .with_neutral_rows({8, 34});
}

Grid vividflower_wide_gain() {
    const Table row{128, 174, 165, 158, 157, 157, 156, 153, 150,
                    148, 137, 132, 131, 128, 128, 128, 127};
    return standin::vividflower_wide_gain(greenplant_gain()).with_rows(0, row);
}

Grid smoothgreenplant_gain_0() {
    const Table row{128, 141, 138, 136, 136, 136, 136, 135, 134,
                    133, 133, 132, 131, 130, 129, 129, 127};
    return standin::smoothgreenplant_gain_0().with_rows(0, row).with_cells(15, 1, 202);
}

Grid smoothgreenplant_gain_3() {
    const Table row{128, 128, 128, 128, 140, 140, 140, 139, 137,
                    136, 135, 134, 133, 131, 130, 129, 127};
    return standin::smoothgreenplant_gain_3().with_rows(0, row);
}

Grid vividgreenplant_gain_3() {
    const Table row{128, 128, 128, 128, 152, 152, 151, 149, 146,
                    144, 142, 140, 137, 134, 132, 130, 127};
    return standin::vividgreenplant_gain_3().with_rows(0, row);
}

void set_flower(Module& m) {
    set_header(m, {.scene = 6, .word2 = 1, .word11 = 1});
    set_tables(m, 0, 9, flower_gain());
    set_tables(m, 10, 19, flower_shift());
    plant_areas(m);
}

void set_greenplant(Module& m) {
    set_header(m, {.scene = 8, .word4 = 1, .word5 = 1, .word10 = 0});
    set_tables(m, 7, 9, flower_gain());
    set_tables(m, 13, 16, smoothgreenplant_shift().with_neutral_margin());
    set_tables(m, 17, 19, flower_shift());
    switch_areas_off(m);
    plant_areas(m);
    m.set(kPairBetweenAreas, {1, 60});
    set_wide(m, kWideShifts.range(0, 1), vivid_plant_shift());
    set_wide(m, kWideGains.range(0, 1), greenplant_gain());
}

}

void smoothflower(Module& m) {
    set_flower(m);
    set_wide(m, kWideShifts[0], smoothgreenplant_shift().with_neutral_margin());
    set_wide(m, kWideGains[0], smoothflower_wide_gain());
}

void vividflower(Module& m) {
    set_flower(m);
    set_wide(m, kWideShifts[0], vivid_plant_shift());
    set_wide(m, kWideGains[0], vividflower_wide_gain());
}

void smoothgreenplant(Module& m) {
    set_greenplant(m);
    set_tables(m, 0, 2, smoothgreenplant_gain_0());
    set_tables(m, 3, 6, smoothgreenplant_gain_3());
    set_tables(m, 10, 12, smoothgreenplant_shift());
}

void vividgreenplant(Module& m) {
    set_greenplant(m);
    set_tables(m, 0, 2, greenplant_gain());
    set_tables(m, 3, 6, vividgreenplant_gain_3());
    set_tables(m, 10, 12, vivid_plant_shift());
}

}
