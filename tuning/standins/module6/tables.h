// Stand-ins for the large tables of module 6. Each default lies close to its tuned table.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module6 {

// Whole records, the leading 1 included. The matrix drifts evenly from record to record.
Table matrices();
Table default_matrices();

// Four domes of height 127, one after the other; column 0 is empty.
Table byte_maps();
Table default_byte_maps();

// Both members fall along a row and down a column. The first saturates in the bottom left corner;
// the second is signed, comes as its 16-bit pattern, and passes from 1 to -1 without a zero.
Table pair_map();
Table default_pair_map();

// Two tilted planes: along a row the first member rises and the second falls.
Table pair_grid();
Table default_pair_grid();

// Both tables, one after the other. Each stretch is a ramp, a little lower than the one before.
Reals float_tables();
Reals default_float_tables();

}
