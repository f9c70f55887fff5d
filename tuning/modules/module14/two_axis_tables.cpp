// The four two-axis tables of module 14: ten x values, nine y values, then two grids with a row
// per y and a column per x. The first grid holds colour temperatures, the second small offsets.
#include "modules/module14/parts.h"
#include "standins/module14.h"

namespace pq::tuning::module14 {
namespace {

namespace standin = tuning::standin::module14;

constexpr Records kTables{.first = 274'412, .stride = 796, .count = 4};
constexpr Field<int32_t, 10> kXAxis{0};
constexpr Field<int32_t, 9> kYAxis{40};

constexpr Records temperature_rows(int table) {
    return {.first = kTables.offset(table) + 76, .stride = 40, .count = 9};
}

constexpr Records offset_rows(int table) {
    return {.first = temperature_rows(table).end(), .stride = 40, .count = 9};
}

constexpr i32 from_column(int column) {
    return {4 * column};
}

constexpr Field<int32_t, 10> kRow{0};

}

void default_two_axis_tables(Module& m) {
    m.set_each(kTables.all(), kXAxis,
               {{3'500, 4'000, 4'500, 4'800, 5'000, 5'250, 5'500, 6'000, 6'500, 7'500},
                {2'500, 3'000, 3'500, 4'000, 4'500, 5'000, 5'800, 6'500, 7'500, 9'000},
                {2'500, 2'800, 3'100, 3'500, 3'800, 4'200, 4'600, 5'200, 6'000, 6'500},
                {2'000, 2'500, 2'800, 3'000, 3'500, 4'000, 4'500, 5'000, 5'500, 6'500}});
    m.set_each(kTables.all(), kYAxis,
               {{0, 40, 45, 50, 55, 60, 65, 70, 100},
                {-150, -100, -20, 0, 10, 30, 50, 80, 100},
                {-50, -30, 0, 10, 20, 30, 40, 50, 100},
                {-100, -50, 0, 20, 40, 60, 100, 150, 180}});

    for (int table = 0; table < kTables.count; ++table) {
        m.set(temperature_rows(table).all(), from_column(0), standin::default_temperatures(table));
        m.set_each(offset_rows(table).all(), kRow, standin::default_offsets(table));
    }
    m.set(temperature_rows(0).all(), from_column(8), {6'500, 6'500});
    m.set(offset_rows(0).all(), from_column(0), -10);
    m.set(offset_rows(0).all(), from_column(7), repeat(0, 3));
    m.set(temperature_rows(1).all(), from_column(5), {5'800, 6'200, 6'500, 6'600, 6'800});
    m.set(offset_rows(1)[3], from_column(1), -15);
    m.set(temperature_rows(2).all(), from_column(9), 6'500);
    m.set(temperature_rows(3).all(), from_column(2), 4'900);
    m.set(temperature_rows(3).all(), from_column(7), {5'800, 6'000, 6'500});
    m.set(offset_rows(3).all(), from_column(8), 0);
}

namespace {

// `closing_rows`: the rows of the last grid whose column 9 is tuned as well.
void tune(Module& m, const Places& closing_rows) {
    m.set(temperature_rows(0).all(), from_column(0),
          {6'200, 6'200, 6'300, 6'420, repeat(6'500, 4)});
    m.set(offset_rows(0).all(), from_column(1), repeat(0, 6));

    m.set(temperature_rows(1).all(), from_column(0), {5'200, 5'400, 5'500, 5'600, 5'700});
    m.set(offset_rows(1)[3], from_column(1), -30);

    const Table row{5'900, 5'800, 5'700, 5'850, 6'100, 6'300, 6'400, 6'480, 6'500};
    m.set(temperature_rows(2).all(), from_column(0), row);
    m.set(temperature_rows(2)[0], from_column(0), 5'800);
    m.set(temperature_rows(2).range(2, 3), from_column(0),
          patched(row, {{0, 5'950}, {6, {6'500, 6'500}}}));
    m.set(offset_rows(2).all(), kRow, repeat(0, 10));
    m.set(offset_rows(2)[0], from_column(0), {-5, 0, 0, -15});
    m.set(offset_rows(2)[1], from_column(0), -5);
    m.set(offset_rows(2).range(4, 8), from_column(0), {-5, 0, 0, -10});

    m.set(temperature_rows(3).all(), from_column(0), {5'000, 5'200});
    m.set(temperature_rows(3).all(), from_column(3), {5'400, 5'500, 5'600, 5'700});
    m.set(offset_rows(3).all(), from_column(0), {repeat(-15, 4), -10, -5, 0, 0});
    m.set(closing_rows, from_column(9), 0);
}

}

void photo_two_axis_tables(Module& m) {
    tune(m, offset_rows(3).all());
}

void video_two_axis_tables(Module& m) {
    // Video's writes in this module end at 277,592, one word short of the last row's end.
    tune(m, offset_rows(3).range(0, 7));
}

}
