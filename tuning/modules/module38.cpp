// Module 38: two tables of 32 float rows, each row led by a rising key, and an int16 curve.
#include "standins/module38.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Fills one unbroken block: a switch, then each table behind a count of its rows in use, then the
// two halves of the curve. Rows past the count are filled as well. Both variants start from
// common_changes, which puts one row into the whole long table, and then overwrite the leading
// rows, so that call has to come first.
constexpr int kRows = 32;

constexpr Field<uint8_t> kSwitch{3'031'656};
constexpr Field<int32_t> kLongRowsInUse{3'031'660}, kShortRowsInUse{3'033'328};
// 32 rows of 52 bytes take 1'664, which ends exactly at the short row count, 3'033'328. Changing
// the row count or a stride would break this fit.
constexpr Records kLongRows{.first = 3'031'664, .stride = 52, .count = kRows};
constexpr Records kShortRows{.first = 3'033'332, .stride = 20, .count = kRows};
constexpr Field<float, 13> kLongRow{0};
constexpr Field<float, 5> kShortRow{0};
constexpr Field<float> kKey{0};
// The key and these twelve floats make up one long row, 4 + 48 = 52 bytes.
constexpr Field<float, 12> kAfterKey{4};
constexpr Field<int16_t, 8> kCurveX{3'033'972}, kCurveY{3'033'988};

void defaults(Module& m) {
    m.set(kSwitch, 1);
    m.set(kLongRowsInUse, 10);
    m.set_each(kLongRows.all(), kLongRow, standin::module38::default_long_rows());
    m.set_each(kShortRows.all(), kShortRow, standin::module38::default_short_rows());
    // Eight places less the three given here leave five for the middle.
    m.set(kCurveX, {0, standin::module38::default_middle_abscissae(), 80, 120});
    m.set(kCurveY, standin::module38::default_ordinates());
}

void common_changes(Module& m) {
    m.set(kLongRows.all(), kLongRow, {6'400, 185, 40, 9, 9, 4, 4, 2, 2, 1, 1'900, 2'100, 50});
    m.set(kShortRowsInUse, 8);
    m.set_each(kShortRows.range(0, 6), kShortRow,
               {{100, 1, 600, 1'200, 5},
                {300, 1, 1'000, 1'800, 20},
                {600, 1, 1'200, 2'000, 20},
                {1'000, 1, 1'300, 2'000, 20},
                {2'000, 0, 1'300, 2'000, 24},
                {3'200, 0, 1'400, 2'000, 28},
                {4'800, 0, 1'500, 2'000, 32}});
    // Row 7 is the last of the eight in use, and the rows behind it repeat it.
    m.set(kShortRows.range(7, 31), kShortRow, {6'400, 0, 1'500, 2'000, 35});
    m.set(kCurveX, {0, 10, 20, 40, 50, 60, 80, 120});
    // Pairs with kCurveX by position: 40 is the fourth abscissa and goes with 200.
    m.set(kCurveY, {170, 190, 195, 200, 210, 215, 220, 220});
}

void preview_stagger2exp(Module& m) {
    common_changes(m);
    m.set(kSwitch, 0);
    // Nine rows are set here, but the count in use stays at the default 10, so the tenth is the
    // row that common_changes left.
    m.set_each(kLongRows.range(0, 8), kLongRow,
               {{60, 190, 150, 5.5, 5.5, 2, 2, 2, 2, 1, 1'700, 2'000, 50},
                {300, 190, 140, 5.5, 5.5, 2, 2, 2, 2, 1, 1'000, 1'800, 20},
                {500, 190, 160, 5.5, 5.5, 3, 3, 2, 2, 1, 1'200, 1'900, 40},
                {1'000, 190, 150, 5.5, 5.5, 3, 3, 2, 2, 1, 1'300, 1'900, 50},
                {1'300, 190, 150, 5.5, 5.5, 3, 3, 2, 2, 1, 1'500, 1'950, 50},
                {2'000, 185, 200, 6, 6, 3, 3, 2, 2, 1, 1'600, 2'000, 50},
                {3'000, 190, 250, 6, 6, 3, 3, 2, 2, 1, 1'700, 2'000, 50},
                {3'200, 185, 300, 7, 7, 3, 3, 2, 2, 1, 1'900, 2'100, 50},
                {6'400, 185, 300, 9, 9, 4, 4, 2, 2, 1, 1'900, 2'100, 50}});
}

void video(Module& m) {
    common_changes(m);
    m.set_each(kLongRows.range(0, 1), kLongRow,
               {{1'024, 195, 50, 9.5, 8.5, 1, 1, 1, 1, 0, 1'700, 2'000, 50},
                {1'600, 190, 100, 9.5, 8.5, 1, 1, 1, 1, 0, 1'000, 1'800, 20}});
    // Keys and the other twelve columns of rows 2 to 11 are written separately; each call needs
    // one entry per row, ten in all.
    m.set_each(kLongRows.range(2, 11), kKey,
               {2'300, 3'500, 4'000, 5'000, 5'500, 6'000, 7'000, 9'000, 9'500, 9'500});
    m.set_each(kLongRows.range(2, 11), kAfterKey, standin::module38::video_middle_rows());
    // Offset 4 is the second column, which common_changes set to 0 in these two rows.
    m.set(kShortRows.range(4, 5), f32{4}, 1);
}

const Registration kModule{{
    .number = 38,
    .defaults = defaults,
    .variants = {{"preview_stagger2exp", preview_stagger2exp}, {"video", video}},
}};

}
}
