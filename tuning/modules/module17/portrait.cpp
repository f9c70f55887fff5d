// Module 17 for portraits, of one person or of a group.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Grid styled_portrait_gain() {
    const Table row{128, 127, 133, 135, 136, 137, 138, 138, 138,
                    138, 137, 137, 136, 136, 135, 132, 128};
    return standin::styled_portrait_gain().with_rows({0, 47}, row);
}

Grid styled_portrait_shift() {
    const Table row{128, 113, 111, 111, 111, 111, 111, 111, 112,
                    114, 116, 117, 117, 120, 125, 131, 137};
    return standin::styled_portrait_shift().with_neutral_rows(0).with_rows(47, row);
}

Grid smoothportrait_wide_gain() {
    return standin::smoothportrait_wide_gain().with_rows(
        0, {128, 128, repeat(133, 12), 132, 130, 128});
}

Grid styled_portrait_wide_shift() {
    const Table row{136, 175, 162, 160, 161, 153, 150, 144, 139,
                    137, 134, 131, 129, 129, 128, 129, 127};
    return standin::styled_portrait_wide_shift().with_rows(16, row).with_cells(35, 16, 85);
}

Grid vividportrait_wide_gain() {
    return standin::vividportrait_wide_gain(smoothportrait_wide_gain())
        .with_rows(0, {128, 128, repeat(138, 12), 136, 132, 128});
}

// Video shares these with the styled still scenes.
void set_styled_tables_and_areas(Module& m) {
    set_tables(m, 0, 9, styled_portrait_gain());
    set_tables(m, 10, 19, styled_portrait_shift());
    boosted_areas(m);
}

}

// Tables 7 to 9 and 17 to 19 stay neutral.
void portrait(Module& m) {
    const Grid gain = standin::portrait_gain();
    const Grid shift = standin::portrait_shift();
    set_header(m, {.scene = 1, .word2 = 1, .word3 = 1, .word4 = 1, .word5 = 1});
    set_tables(m, 0, 2, gain);
    set_tables(m, 3, 6, gain.with_neutral_margin());
    set_tables(m, 10, 12, shift);
    set_tables(m, 13, 16, shift.with_neutral_margin());
    portrait_areas(m);
    plain_portrait_fields(m);
    set_wide(m, kWideShifts[0], shift);
    set_wide(m, kWideGains[0], gain);
}

void smoothportrait(Module& m) {
    set_header(m, {.scene = 2, .word2 = 1, .word3 = 1, .word4 = 1, .word5 = 1, .word11 = 1});
    set_styled_tables_and_areas(m);
    switch_areas_off(m);
    styled_portrait_fields(m);
    set_wide(m, kWideShifts[0], styled_portrait_wide_shift());
    set_wide(m, kWideGains[0], smoothportrait_wide_gain());
}

void vividportrait(Module& m) {
    smoothportrait(m);
    set_wide(m, kWideGains[0], vividportrait_wide_gain());
}

void video_portrait(Module& m) {
    set_header(m, {.scene = 2, .word3 = 1, .word4 = 1, .word5 = 1, .word10 = 0, .word11 = 1});
    set_styled_tables_and_areas(m);
    video_portrait_fields(m);
    set_wide(m, kWideShifts[0], styled_portrait_shift());
    set_wide(m, kWideGains[0], styled_portrait_gain());
}

}
