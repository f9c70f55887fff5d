// Stand-ins of module 28. Where a name is plural, the table holds one row per record.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::module28 {

// Flat, at half of full scale.
Table default_curve();
// Both near the calibrated defaults of the other records.
Reals default_group_c();
Reals default_group_d();
// One hump, 54 high.
Table default_wave();

// Records 1 to 7 and 1 to 6: steps between the calibrated records on either side.
Reals video_first_halves_a();
Reals video_second_halves_a();
// A little below the default.
Reals video_group_c();
// All records: rising from near the default to 0.26.
Reals video_groups_d();
// From 0 up to 22, down to -25, up to 25 and back to 0.
Table video_wave();

// Records 1 to 6: steps between the records on either side.
Reals hdr_first_halves_a();
// Records 1 to 5: a bell that peaks at 1'024 and narrows from record to record.
Table hdr_curves();
// Records 0 to 3: below those of standard video.
Reals hdr_groups_d();

}
