// Stand-ins for the gains of module 13.
//
// Each is a table of ten records: four single gains, then four 11 x 11 grids. The grids are
// shallow round domes near unity, and the single gains lie at their mean height.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module13 {

Table default_first_table();
Table default_last_table();

// These two tune the first table only.
Table photo();
Table video();

Table photo_stagger_first_table();
Table photo_stagger_last_table();
Table video_stagger_first_table();
Table video_stagger_last_table();

}
