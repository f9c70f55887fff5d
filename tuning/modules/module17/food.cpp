// Module 17 for food.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid smoothfood_gain_0() {
    const Table row{128, 128, 128, 128, 158, 186, 179, 173, 170,
                    165, 160, 156, 150, 146, 141, 134, 128};
    return standin::smoothfood_gain_0().with_rows(0, row).with_cells(11, 5, 228);
}

Grid vividfood_shift() {
    return standin::vividfood_shift()
        .with_rows(0, {repeat(128, 12), 131, 129, 131, 133, 128})
        .with_neutral_rows(5);
}

Grid styled_food_gain_7() {
    const Table row{128, 147, 159, 160, 160, 158, 155, 152, 151,
                    149, 149, 149, 148, 145, 141, 134, 127};
    return standin::styled_food_gain_7().with_rows(0, row);
}

Grid styled_food_shift_17() {
    const Table row{195, 65,  101, 109, 117, 119, 118, 120, 120,
                    123, 124, 127, 127, 127, 124, 126, 122};
    return standin::styled_food_shift_17().with_rows(0, row);
}

Grid smoothfood_gain_3() {
    const Table row{128, 128, 128, 128, 158, 186, 179, 173, 160,
                    156, 152, 149, 145, 142, 138, 132, 128};
    return standin::smoothfood_gain_3(smoothfood_gain_0()).with_rows(0, row);
}

Grid smoothfood_shift() {
    const Table row{128, 128, 128, 128, 119, 119, 122, 124, 123,
                    125, 125, 127, 131, 129, 131, 133, 128};
    return standin::smoothfood_shift(vividfood_shift()).with_rows(0, row);
}

Grid smoothfood_wide_gain() {
    const Table row{128, 128, 128, 128, 135, 140, 138, 137, 128,
                    128, 128, 123, 118, 118, 118, 118, 118};
    return standin::smoothfood_wide_gain().with_rows(0, row).with_cells(11, 5, 161);
}

Grid vividfood_gain() {
    const Table row{128, 128, 128, 128, 154, 174, 169, 164, 146,
                    143, 141, 140, 137, 136, 133, 130, 128};
    return standin::vividfood_gain(smoothfood_gain_0()).with_rows(0, row);
}

void set_styled(Module& m) {
    set_tables(m, 7, 9, styled_food_gain_7());
    set_tables(m, 17, 19, styled_food_shift_17());
    set_wide(m, kWideShifts[0], vividfood_shift());
}

}

void food(Module& m) {
    set_header(m, {.scene = 15, .word2 = 1});
    set_tables(m, 0, 2, standin::food_gain_0());
    set_tables(m, 3, 3, standin::food_gain_3());
    set_tables(m, 4, 4, standin::food_gain_0());
    set_tables(m, 5, 6, standin::food_gain_3());
    set_tables(m, 7, 9, standin::food_gain_7());
    set_tables(m, 10, 16, standin::food_shift_10());
    set_tables(m, 17, 19, standin::food_shift_17());
    set_wide(m, kWideShifts[0], standin::food_shift_10());
    set_wide(m, kWideGains[0], standin::food_gain_0());
}

void smoothfood(Module& m) {
    set_header(m, {.scene = 16, .word2 = 1, .word11 = 1});
    set_styled(m);
    set_tables(m, 0, 6, smoothfood_gain_0());
    set_tables(m, 3, 3, smoothfood_gain_3());
    set_tables(m, 10, 16, smoothfood_shift());
    set_wide(m, kWideGains[0], smoothfood_wide_gain());
}

void vividfood(Module& m) {
    set_header(m, {.scene = 16, .word2 = 1});
    set_styled(m);
    set_tables(m, 0, 6, vividfood_gain());
    set_tables(m, 10, 16, vividfood_shift());
    set_tables(m, 15, 15, vividfood_shift().with_added(through(4, 6), through(6, 15), -8));
    set_wide(m, kWideGains[0], vividfood_gain());
}

}
