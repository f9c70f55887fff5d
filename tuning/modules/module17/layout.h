// Module 17, the colour style of a scene: its parts in the order of their bytes.
//
// The grids are named for how they look: "gains" lie mostly above neutral, "shifts" swing to either
// side of it.
#pragma once

#include "layout/definition.h"
#include "modules/module17/grid.h"

namespace pq::tuning::module17 {

// The words of the 17-word header that vary: the scene's number and six switches.
struct Header {
    int scene = 0;
    int word2 = 0;
    int word3 = 0;
    int word4 = 0;
    int word5 = 0;
    int word10 = 1;
    int word11 = 0;
};

inline constexpr Field<int32_t, 17> kHeader{280'848};

inline void set_header(Module& m, const Header& h) {
    m.set(kHeader, {h.scene, 3, h.word2, h.word3, h.word4, h.word5, 0, 0, 1, 0, h.word10, h.word11,
                    5, 5, 5, 0, 60});
}

// Twenty tables, each one grid of bytes four times over: gains in 0 to 9, shifts in 10 to 19.
inline constexpr Records kTables{.first = 280'916, .stride = 4 * Grid::kCells, .count = 20};

inline void set_tables(Module& m, int first, int last, const Grid& grid) {
    m.set(kTables.range(first, last), u8{0}, repeat(grid.cells(), 4));
}

// Two areas of one layout, and a pair of words between them.
inline constexpr Records kAreas{.first = 346'196, .stride = 1'876, .count = 2};
inline constexpr Field<int32_t, 2> kAreaSwitches{0};
inline constexpr Field<int32_t, 11> kAreaRamp{16};
inline constexpr Field<int32_t, 15> kAreaWeights{64};
inline constexpr Field<int32_t, 17 * 16> kAreaMap{128};
inline constexpr Field<int32_t, 2> kPairBetweenAreas{347'844};

// From here to the wide grids, and in the sixteen last blocks, only portrait scenes write.
inline constexpr Field<int32_t, 2> kPairBeforeBlocks{350'064};

// A block is an axis and a curve. The word between them, the curve's start, is always 0.
inline constexpr Records kSingleBlocks{.first = 350'072, .stride = 196, .count = 3};
inline constexpr Field<int32_t, 33> kAxis{0};
inline constexpr Field<int32_t, 15> kCurve{136};

inline constexpr Records kArrays{.first = 350'660, .stride = 68, .count = 2};
inline constexpr Field<int32_t, 17> kArray{0};
inline constexpr Field<int32_t, 2> kPairAfterArrays{350'796};

inline constexpr Records kThirtyRecords{.first = 350'924, .stride = 96, .count = 30};
inline constexpr Records kSixGroups{.first = 354'016, .stride = 24, .count = 6};
inline constexpr Field<int32_t, 4> kFirstFour{0};

// Grids of 16-bit cells. Scenes write only the first one or two of each sixteen.
inline constexpr Records kWideShifts{.first = 354'388, .stride = 2 * Grid::kCells, .count = 16};
inline constexpr Records kWideGains{.first = 380'500, .stride = 2 * Grid::kCells, .count = 16};

inline void set_wide(Module& m, const Places& places, const Grid& grid) {
    m.set(places, i16{0}, grid.cells());
}

// Sixteen records, each opening with a block.
inline constexpr Records kBlockRecords{.first = 409'012, .stride = 2'664, .count = 16};
inline constexpr Field<int32_t> kWordAfterBlock{196};

}
