// Module 13: grids of gains by level, in two tables of ten records. A third table between the two
// is all zero.
#include "standins/module13.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

namespace standin = tuning::standin::module13;

constexpr Field<int32_t, 5> kImageHeader{0};
constexpr Field<int32_t> kWord20{20}, kRecordsInUse{24};

constexpr Records kFirstTable{.first = 28, .stride = 1'964, .count = 10};
constexpr Records kLastTable{.first = 39'308, .stride = 1'964, .count = 10};

// Gains are in units of 1/1024: four single ones, then four grids of 11 x 11.
constexpr Field<int32_t> kLevel{0};
constexpr Field<int32_t, 2> kLimits{4};
constexpr Field<int32_t, 4 + 4 * 121> kAllGains{12};
constexpr Field<int32_t, 4> kSingleGains{12};
constexpr Field<int32_t, 11> kTopRow{28};
constexpr Field<int32_t> kMiddleCell{28 + 4 * 60};

void defaults(Module& m) {
    m.set(kImageHeader, {0, 0, 1, 1, 4'096});
    m.set(kWord20, 3'072);
    m.set(kRecordsInUse, kFirstTable.count);

    m.set_each(kFirstTable.all(), kLevel, {1, 2, 4, 8, 16, 24, 32, 48, 64, 128});
    m.set_each(kFirstTable.all(), kAllGains, standin::default_first_table());
    m.set_each(kLastTable.all(), kLevel, {1, 8, 16, 32, 48, 64, 96, 128, 192, 256});
    m.set_each(kLastTable.all(), kAllGains, standin::default_last_table());
    for (const Records& table : {kFirstTable, kLastTable}) {
        m.set(table.all(), kLimits, {4'095, -4'096});
    }
}

void tune(Module& m, const Records& table, const Table& gains) {
    m.set_each(table.all(), kLevel, {1, 2, 4, 8, 16, 32, 48, 64, 96, 128});
    m.set_each(table.all(), kAllGains, gains);
}

void preview_and_capture(Module& m) {
    tune(m, kFirstTable, standin::photo());
    m.set_each(kFirstTable.all(), kSingleGains,
               {{1'025, 1'025, 1'025, 1'025},
                {1'026, 1'026, 1'026, 1'026},
                {1'027, 1'027, 1'028, 1'028},
                {1'025, 1'025, 1'025, 1'025},
                {1'026, 1'026, 1'026, 1'026},
                {1'027, 1'027, 1'028, 1'028},
                {1'026, 1'026, 1'027, 1'027},
                {1'027, 1'027, 1'028, 1'028},
                {1'037, 1'037, 1'038, 1'038},
                {1'031, 1'032, 1'033, 1'033}});
}

void photo_stagger2exp(Module& m) {
    const Table first_default = m.get(kFirstTable.all(), kSingleGains);
    const Table last_default = m.get(kLastTable.all(), kSingleGains);
    const auto kept = [](const Table& gains, int record, int i) { return gains[4 * record + i]; };

    tune(m, kFirstTable, standin::photo_stagger_first_table());
    m.set_each(kFirstTable.all(), kSingleGains,
               {{1'025, 1'025, 1'025, 1'025},
                {1'026, 1'026, 1'026, 1'026},
                {1'024, 1'024, 1'024, 1'024},
                {1'026, 1'026, 1'027, 1'027},
                {1'027, 1'027, 1'027, 1'027},
                {1'027, 1'027, 1'028, 1'028},
                {1'027, 1'026, 1'028, 1'028},
                {1'027, 1'027, 1'028, 1'028},
                {1'038, 1'037, 1'039, 1'039},
                {1'029, kept(first_default, 9, 1), 1'032, 1'032}});
    m.set(kFirstTable[9], kTopRow,
          {1'021, 1'025, 1'027, 1'029, 1'030, 1'032, 1'032, 1'032, 1'031, 1'031, 1'030});

    tune(m, kLastTable, standin::photo_stagger_last_table());
    m.set_each(kLastTable.all(), kSingleGains,
               {last_default.slice(0, 4),
                {1'026, 1'026, 1'026, 1'026},
                {1'024, 1'024, 1'025, 1'025},
                {1'025, 1'025, 1'026, 1'026},
                {kept(last_default, 4, 0), 1'027, 1'027, 1'027},
                {1'027, 1'027, 1'028, 1'028},
                {1'027, 1'026, kept(last_default, 6, 2), 1'027},
                {1'028, 1'027, 1'028, kept(last_default, 7, 3)},
                {1'039, 1'039, 1'040, 1'040},
                {1'030, 1'031, 1'032, 1'032}});

    for (const Records& table : {kFirstTable, kLastTable}) {
        m.set(table[0], kTopRow, {repeat(1'025, 10), 1'024});
        m.set(table[0], kMiddleCell, 1'025);
    }
}

constexpr int kVideoWord20 = 2'304;

void video(Module& m) {
    m.set(kWord20, kVideoWord20);
    tune(m, kFirstTable, standin::video());
}

void video_stagger2exp(Module& m) {
    m.set(kWord20, kVideoWord20);
    tune(m, kFirstTable, standin::video_stagger_first_table());
    tune(m, kLastTable, standin::video_stagger_last_table());
}

const Registration kModule{{
    .number = 13,
    .extent = {0, kLastTable.end()},
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture},
                 {"photo_stagger2exp", photo_stagger2exp},
                 {"video", video},
                 {"video_stagger2exp", video_stagger2exp}},
}};

}
}
