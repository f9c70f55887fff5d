// Module 65: 32 records of 2,432 bytes. A record has a head of single fields (+0 to +151), 128
// words that no scene changes, eight flags (from +664), four arrays of groups, and a short tail.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module65 {

inline constexpr LevelRecords kRecords = level_records(124'448, 124'456, 2'432);

// The only fields that are not int32.
inline constexpr Field<double> kReal104{104};
inline constexpr Field<uint8_t, 12> kBytes120{120};

// The arrays of groups, counted from the start of a record. Each is followed by its fields,
// counted from the start of a group.
inline constexpr Records kGroupsA{.first = 696, .stride = 36, .count = 3};
inline constexpr Field<int32_t, 2> kFirstPair{8}, kSecondPair{16};  // two equal values each

inline constexpr Records kGroupsB{.first = 804, .stride = 136, .count = 6};
inline constexpr Field<int32_t, 2> kSwitches{4};  // 0 or 1
inline constexpr Field<int32_t, 25> kSettings{24};

inline constexpr Records kGroupsC{.first = 1'620, .stride = 244, .count = 2};
inline constexpr Field<int32_t, 18> kTriples{0};
inline constexpr Records kBlocks{.first = 72, .stride = 24, .count = 7};
inline constexpr Field<int32_t> kBlockLow{0}, kBlockHigh{4};  // from the start of a block
inline constexpr Field<int32_t, 2> kBlockBounds{0};           // the two together

inline constexpr Records kGroupsD{.first = 2'108, .stride = 96, .count = 3};

// Each of the places `inner`, counted from each of the places `outer`.
inline Places within(const Places& outer, const Places& inner) {
    Places places;
    for (const int origin : outer.offsets) {
        for (const int offset : inner.offsets) {
            places.offsets.push_back(origin + offset);
        }
    }
    return places;
}

// Every group of one array in some records.
inline Places groups(const Places& records, const Records& array) {
    return within(records, array.all());
}

// Some blocks of both C groups in some records.
inline Places blocks(const Places& records, const Places& which = kBlocks.all()) {
    return within(groups(records, kGroupsC), which);
}

}
