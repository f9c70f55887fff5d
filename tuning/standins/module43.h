// Stand-ins for module 43.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module43 {

// Grids come one after the other, each row by row. Each is a paraboloid: unity at the centre, and
// one value in all four corners that changes evenly from grid to grid.

// 16 grids that rise steeply from 1'024. The default ones rise an eighth less.
Table steep_grids();
Table default_steep_grids();

// 16 grids near 1.0. The default ones are flat.
Reals float_grids();
Reals default_float_grids();

// 13 grids near 1'024. The default ones are flat.
Table shallow_grids();
Table default_shallow_grids();

// The eight leading entries of every row of the default index table.
Table default_index_row();

// Words of the 45 descriptors, one entry per descriptor. Word 0 falls where word 1 rises; words 4
// and 5 are small. Their defaults lie a step away, except in the few entries that scenes leave
// alone. Words 2 (a hump) and 3 (falling) are never tuned.
Table word0();
Table word1();
Table word4();
Table word5();
Table default_word0();
Table default_word1();
Table default_word2();
Table default_word3();
Table default_word4();
Table default_word5();

}
