// Stand-ins for module 38.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module38 {

// Eight rows near the scenes' with rising keys; the other 24 hold whole numbers in no order.
Reals default_long_rows();
Reals default_short_rows();

// Points 1 to 5 of the default curve's abscissae, and all its ordinates; both rise.
Table default_middle_abscissae();
Table default_ordinates();

// Long rows 2 to 11 without their keys: video's row 1, drifting towards its trailing rows.
Reals video_middle_rows();

}
