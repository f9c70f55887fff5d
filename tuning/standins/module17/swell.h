// The one recipe behind module 17's stand-in grids: a neutral grid plus up to three swells.
#pragma once

#include <vector>

#include "modules/module17/grid.h"
#include "standins/recipes.h"

namespace pq::tuning::standin::module17 {

using tuning::module17::Grid;

// A smooth rise or fall: each cell moves by its row's height times its column's share. Both follow
// straight lines between their knots, and cells outside the knots stay as they are.
struct Swell {
    std::vector<Knot> rows;     // heights; the rows form a ring, so row 48 is row 0 again
    std::vector<Knot> columns;  // shares, in percent
};

// Cells stop at 0 and 255.
Grid operator+(Grid grid, const Swell& swell);

}
