// Stand-ins for module 14.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module14 {

// Colour matrices that keep grey neutral and add some saturation. `place` counts the 25 records
// that scenes tune.
Table default_matrix();
Table photo_matrix(int place);
Table video_matrix(int place);
Table hdr_matrix(int place);

// A mid-range white point, and `count` of them from one end of the range to the other.
Table default_white_point();
Table white_points(int count);

// The records whose two groups of four keep within 2,700 to 8,000.
Table records_with_narrow_groups();

// The video curves: straight lines from end to end. No entry is 0 but the first of curve B.
Table curve_a();
Table curve_b();
Table curve_c();
Table curve_d();
int default_curve_b_start();

// Two-axis tables: the leading columns of every row of temperatures, gently rising, and a whole
// grid of offsets that fade towards 0.
Table default_temperatures(int table);
Table default_offsets(int table);

// Arrays of 18 and 20 small values and of 40 large ones; none is 0.
Reals coefficients();

}
