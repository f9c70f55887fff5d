// Stand-ins of module 27: the entries that lie between the calibrated entries of a curve.
#pragma once

#include <vector>

#include "standins/recipes.h"

namespace pq::tuning::standin::module27 {

// Calibrated values of the entries `first`, `first + step`, ...
struct Entries {
    int first;
    int step;
    Table values;
};

// A further point for a curve to pass through, `lift` above the identity curve.
struct Guide {
    int entry;
    int lift;
};
using Guides = std::vector<Guide>;

// The whole curve: straight lines through the calibrated entries and the guides. Where both name
// an entry, the calibrated value holds.
Table fill(const std::vector<Entries>& calibrated, const Guides& guides = {});

// These keep a curve off the identity right up to the calibrated entries that lie on it.
Guides smooth_pet_guides();
Guides vivid_guides();

// Rounds off the corners that the long gaps would leave.
Guides vivid_plant_late_guides();

// The two second curves meet at entries 48, 49, 75, 79 to 81, 114 to 116, 163 to 165 and 201 to
// 227, and nowhere else between their ends.
Guides default_second_guides();
Guides lifted_second_guides();

}
