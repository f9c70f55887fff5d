// Stand-ins for module 19.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module19 {

// The default's uncalibrated fields: the same in every record, and between the scenes' values.
void defaults(Module& m);

// Completes the default: past their bands, records 18 to 31 repeat record 17.
void last_default_records(Module& m);

// The falling row of records 0 to 21 in video: four pairs each, sinking from record to record.
Table video_falling();

}
