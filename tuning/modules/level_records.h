// The form that modules 19, 51, 52, 57, 62 and 65 share: a word that counts the records in use,
// then 32 records, each tuned for one level.
#pragma once

#include "layout/definition.h"

namespace pq::tuning {

inline constexpr int kLevelRecordCount = 32;

struct LevelRecords : Records {
    Field<int32_t> in_use;
};

constexpr LevelRecords level_records(int count_word, int first, int stride) {
    return {{first, stride, kLevelRecordCount}, {count_word}};
}

// A record opens with its level. Module 19 is the exception: it has only the band.
inline constexpr Field<int32_t> kLevel{0};

// Modules 19 and 57: the lowest and the highest level that a record serves.
inline constexpr Field<int32_t, 2> kBand{4};

// The bands between neighbouring edges.
inline Table bands(const Table& edges) {
    return tabulate(edges.size() - 1, [&](int i) { return edges.slice(i, 2); });
}

inline constexpr int kDefaultRecordsInUse = 19;

// One level per record; the records not in use repeat the last.
inline Table default_levels() {
    return {{50, 100, 150, 200, 300, 400, 500, 600, 700, 800},
            {1'200, 1'600, 2'200, 2'800, 3'500, 5'000, 6'400, 8'000},
            repeat(12'800, 14)};
}

// Every value twice, for the fields that hold pairs of equal values.
inline Table in_pairs(const Table& values) {
    return tabulate(values.size(), [&](int i) { return repeat(values[i], 2); });
}

}
