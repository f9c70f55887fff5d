// Stand-ins of module 26.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module26 {

// Both default curves of the last record: flat, at the level that the other defaults start from or
// settle on.
inline Table last_default_curve() {
    return repeat(100, 17);
}

}
