// Stand-ins of module 3: the 99 coefficients of its three runs, one run after the other.
#pragma once

#include "standins/recipes.h"

namespace pq::tuning::standin::module3 {

// A wave that dies away, from -2'969 to 2'609 at its widest.
inline Table smooth_coefficients() {
    return polyline({{0, -800},
                     {6, -2'969},
                     {17, 2'609},
                     {24, -1'300},
                     {35, 1'100},
                     {47, -480},
                     {65, 620},
                     {98, -500}});
}

// The same wave, a sixteenth weaker.
inline Table default_coefficients() {
    const Table smooth = smooth_coefficients();
    return tabulate(smooth.size(), [&](int i) { return smooth[i] * 15 / 16; });
}

}
