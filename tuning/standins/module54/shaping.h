// How a few numbers become a smooth colour lattice that passes through the calibrated points.
#pragma once

#include <array>

#include "modules/module54/calibration.h"
#include "modules/module54/lattice.h"

namespace pq::tuning::standin::module54 {

using namespace tuning::module54;

// What is added to each channel, in codes.
using Shift = std::array<int, kChannels>;

struct Recipe {
    // The shift of each hue at full saturation; it fades linearly towards grey.
    std::array<Shift, kHueCount> hues{};
    // Per channel, the depth of one rounded hollow and the height of one rounded hill; 0 for none.
    Shift hollow{};
    Shift hill{};
    // How many lines of the lattice open with a fall of one code. All other steps rise or are flat.
    int dips = 0;
    // How many of the six coloured neighbours of black map onto themselves.
    int unmoved = 0;
    // At how many points the second word departs from the first, and by how much in the sky blues.
    // Away from these and from the corners it lies one code above.
    int split_points = 0;
    Shift split{};
    // Whether the second word, instead, goes only half as far from the input as the first.
    bool milder_second = false;
};

Lattice first_word(const Recipe& recipe, const Calibration& calibration);
Lattice second_word(const Recipe& recipe, const Lattice& first, const Calibration& calibration);

}
