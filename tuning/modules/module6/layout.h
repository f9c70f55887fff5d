// Where the arrays of module 6 lie.
#pragma once

#include "layout/places.h"

namespace pq::tuning::module6 {

struct Shape {
    int rows;
    int columns;
};

constexpr Field<uint16_t, 2 * 9> kLeadingPairs{2'563'288};
constexpr Field<uint16_t, 2 * 2> kFurtherPairs{2'563'356};
constexpr Field<int32_t, 3 * 2> kTriples{2'563'388};

// A level stretch that falls away at its end. Scenes leave the last five entries alone.
constexpr Field<uint16_t, 72> kPlateau{2'568'190};
constexpr Field<uint16_t, 5> kPlateauEnd{2'568'334};

// Each record is a 1 followed by a 3 x 3 matrix.
constexpr int kMatrixCount = 838;
constexpr int kMatrixRecordWords = 10;
constexpr i32 kMatrices{2'568'344};

// Four maps of bytes, then one of pairs (unsigned, signed) over the same cells; row by row.
constexpr Shape kMapShape{.rows = 42, .columns = 108};
constexpr Records kByteMaps{.first = 2'610'356, .stride = 4'536, .count = 4};
constexpr u16 kPairMap{2'628'548};

constexpr Shape kPairGridShape{.rows = 60, .columns = 120};
constexpr u16 kPairGrid{2'646'692};

// Each table is eight stretches of 120 floats.
constexpr Records kFloatTables{.first = 2'700'356, .stride = 3'840, .count = 2};
constexpr int kStretchCount = 8;
constexpr int kStretchLength = 120;

}
