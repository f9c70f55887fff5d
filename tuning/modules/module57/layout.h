// Module 57: 32 level records of 202 int32 each, and a short tail.
//
// Most words of a record have no known meaning and go by their byte offset.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module57 {

inline constexpr LevelRecords kRecords = level_records(449'408, 449'412, 808);

// Three rows of four words.
inline constexpr int kStepCount = 12;
inline constexpr i32 kSteps{72};

// Twelve rows of four words, of which each odd row repeats the one before it.
inline constexpr int kMatrixSize = 48;
inline constexpr Field<int32_t, kMatrixSize> kMatrix{184};

// The tail: a byte, a word, and ten rows of a leading word and 18 values.
inline constexpr Field<uint8_t> kTailByte{475'268};
inline constexpr Field<int32_t> kTailWord{475'272};
inline constexpr Records kTailRows{.first = 475'276, .stride = 76, .count = 10};
inline constexpr Field<int32_t> kTailLead{0};
inline constexpr i32 kTailValues{4};

// The records that are tuned level by level; the rest are alike.
inline Places tuned_records() {
    return kRecords.range(0, 19);
}

// Rows of four, each of them twice: six rows make a matrix.
inline Table doubled_rows(const Table& rows) {
    return tabulate(rows.size() / 4, [&](int row) { return repeat(rows.slice(4 * row, 4), 2); });
}

// Gives rows `2 * pair` and `2 * pair + 1` of the matrix the same four values.
inline void set_row_pair(Module& m, const Places& records, int pair, const Table& row) {
    m.set(records, Field<int32_t, 8>{kMatrix.offset + 32 * pair}, doubled_rows(row));
}

// The three words at +140 and the three at +156 always agree.
inline void set_twin_triples(Module& m, const Places& records, const Table& triple) {
    m.set_words(records, {{140, triple}, {156, triple}});
}

}
