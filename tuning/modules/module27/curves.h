// The curves of module 27. Each rises strictly, from 0 at entry 0 to 1'023 at entry 256.
#pragma once

#include "layout/table.h"

namespace pq::tuning::module27 {

// First curves. The "early" ones serve the first two or three records, the "late" ones the rest.
Table identity_curve();
Table smooth_early_curve();
Table smooth_late_curve();
Table smooth_plant_late_curve();
Table smooth_pet_curve();
Table vivid_curve();
Table vivid_plant_late_curve();

// Second curves.
Table default_second_curve();
Table lifted_second_curve();

}
