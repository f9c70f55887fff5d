// Module 17 for night and sunset, which have the same twenty tables.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid smoothnight_wide_gain() {
    return standin::smoothnight_wide_gain().with_cells(32, 5, 237);
}

Grid styled_night_gain() {
    const Table row{128, 206, 146, 139, 138, 137, 136, 136, 135,
                    134, 133, 132, 131, 130, 129, 128, 127};
    return standin::styled_night_gain()
        .with_rows(0, row)
        .with_cells({1, 25}, 1, 255)
        .with_cells({27, 28}, {1, 2}, 255)
        .with_cells(29, 11, 107);
}

Grid styled_night_shift() {
    const Table row{214, 105, 68,  83,  99,  115, 119, 124, 120,
                    127, 126, 128, 131, 130, 131, 130, 128};
    return standin::styled_night_shift()
        .with_rows(0, row)
        .with_column(0, {7, 20, 40, 47}, {124, 236, 37, 213})
        .with_cells(40, 1, 8);
}

Grid styled_sunset_wide_shift() {
    return standin::styled_sunset_wide_shift()
        .with_column(0, {0, 6, 19, 20, 40, 47}, {249, 125, 235, 235, 40, 248})
        .with_cells(40, 1, 20);
}

Grid styled_sunset_wide_gain() {
    return standin::styled_sunset_wide_gain().with_cells({1, 16, 20, through(22, 28), 31, 32, 38},
                                                         1, 255);
}

void set_plain_tables(Module& m) {
    set_tables(m, 0, 9, standin::night_gain());
    set_tables(m, 10, 19, standin::night_shift());
}

void set_styled_tables(Module& m) {
    set_tables(m, 0, 9, styled_night_gain());
    set_tables(m, 10, 19, styled_night_shift());
}

}

void night(Module& m) {
    set_header(m, {.scene = 9, .word2 = 1, .word11 = 1});
    set_plain_tables(m);
    set_wide(m, kWideShifts[0], standin::night_wide_shift());
    set_wide(m, kWideGains[0], standin::night_wide_gain());
}

void smoothnight(Module& m) {
    set_header(m, {.scene = 10, .word2 = 1, .word11 = 1});
    set_styled_tables(m);
    set_wide(m, kWideShifts[0], standin::styled_night_wide_shift().with_cells({0, 47}, 16, 64));
    set_wide(m, kWideGains[0], smoothnight_wide_gain());
}

void vividnight(Module& m) {
    smoothnight(m);
    set_wide(m, kWideGains[0], standin::vividnight_wide_gain(smoothnight_wide_gain()));
}

void sunset(Module& m) {
    set_header(m, {.scene = 13, .word2 = 1, .word11 = 1});
    set_plain_tables(m);
    set_wide(m, kWideShifts[0], standin::sunset_wide_shift());
    set_wide(m, kWideGains[0], standin::sunset_wide_gain());
}

void styled_sunset(Module& m) {
    set_header(m, {.scene = 14, .word2 = 1, .word11 = 1});
    set_styled_tables(m);
    set_wide(m, kWideShifts[0], styled_sunset_wide_shift());
    set_wide(m, kWideGains[0], styled_sunset_wide_gain());
}

}
