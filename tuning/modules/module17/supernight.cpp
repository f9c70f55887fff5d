// Module 17 for supernight.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid smoothsupernight_wide_gain() {
    return standin::smoothsupernight_wide_gain().with_cells({10, 11, through(30, 33)}, 5, 255);
}

Grid styled_supernight_gain() {
    const Table row{128, 127, 136, 146, 162, repeat(208, 6), 192, 176, 166, 156, 142, 128};
    return standin::styled_supernight_gain().with_rows({0, 47}, row);
}

Grid styled_supernight_shift() {
    const Table row{126, 126, 125, 124, 123, 123, 123, 124, 124,
                    124, 124, 124, 126, 127, 127, 127, 128};
    return standin::styled_supernight_shift().with_rows(0, row);
}

Grid vividsupernight_wide_gain() {
    return standin::vividsupernight_wide_gain(smoothsupernight_wide_gain())
        .with_cells({8, 9}, 5, 255)
        .with_cells(9, 6, 255);
}

}

void supernight(Module& m) {
    set_header(m, {.scene = 11, .word2 = 1, .word11 = 1});
    set_tables(m, 0, 9, standin::supernight_gain());
    set_tables(m, 10, 19, standin::supernight_shift());
    set_wide(m, kWideShifts[0], standin::supernight_wide_shift());
    set_wide(m, kWideGains[0], standin::supernight_wide_gain());
}

void smoothsupernight(Module& m) {
    set_header(m, {.scene = 12, .word2 = 1, .word11 = 1});
    set_tables(m, 0, 9, styled_supernight_gain());
    set_tables(m, 10, 19, styled_supernight_shift());
    set_wide(m, kWideShifts[0],
             standin::styled_supernight_wide_shift().with_cells({0, 47}, 16, 64));
    set_wide(m, kWideGains[0], smoothsupernight_wide_gain());
}

void vividsupernight(Module& m) {
    smoothsupernight(m);
    set_wide(m, kWideGains[0], vividsupernight_wide_gain());
}

}
