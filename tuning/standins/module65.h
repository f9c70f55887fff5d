// Stand-ins for module 65. Each writes its words into the module; calibrated values go on top.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module65 {

// The default: heads that continue the calibrated records 9 to 14, and groups that are nearly the
// same in every record and lie close to the landscape values.
void defaults(Module& m);

// Completes the default: the uncalibrated records take the byte field of record 13.
void other_default_bytes(Module& m);

// The scenes are handed the default, and most of their words stay within a small step of it.
void preview(Module& m);
void capture(Module& m);
void capture_professional(Module& m);
void video(Module& m);
void ispnn(Module& m);

}
