// Stand-ins for the colour lattices of module 54.
#pragma once

#include <array>

#include "standins/module54/shaping.h"

namespace pq::tuning::standin::module54 {

// A slight loss of saturation, a little more in each record.
Lattice default_lattice(int record);

// The fifteen greys between black and white: as far below their inputs as `white` is.
Table photo_mid_greys(int white);

// One recipe for each look of a use case.
using Recipes = std::array<Recipe, kLookCount>;

Recipes photo_recipes();
Recipes video_recipes();
Recipes hdr_recipes();
Recipes thirdparty_recipes();

}
