// Stand-ins for module 0.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module0 {

// Axes, and the ordinates that complete a curve smoothly where only some points are calibrated.
void default_curves(Module& m);

// Short runs and single words, each a little below what the scenes put there.
void default_parameters(Module& m);

// Seven rows of seven, rising evenly along rows and columns to just under 3,000.
Table default_square();

// Six curves of ten points, a little above the default ones.
Table video_ordinates();

// The cells of rows 3 to 7 that keep each row falling between its calibrated cells.
void video_grid_cells(Module& m);

// Preview's values for a few parameters, and a slightly flatter end for the curve at 3,006,436.
void video_parameters(Module& m);

}
