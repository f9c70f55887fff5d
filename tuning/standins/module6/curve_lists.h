// Stand-ins for the curve records of module 6.
//
// The heads tile a plane without overlap, knots are well spread, each window is two knots wide
// and moves on from record to record, and the tails are zero or nearly so.
#pragma once

#include "modules/module6/curve_record.h"

namespace pq::tuning::standin::module6 {

// 13 records with 12, 10 and 5 knots.
tuning::module6::CurveRecords default_first_list();

// 29 records with 8 to 14, 6 and 5 knots.
tuning::module6::CurveRecords default_second_list();

// 17 records with 10, 6 and 5 knots.
tuning::module6::CurveRecords photo_second_list();

}
