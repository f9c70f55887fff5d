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

// Parameters for which video borrows preview's values.
void video_parameters(Module& m);

}
