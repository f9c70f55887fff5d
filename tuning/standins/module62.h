// Stand-ins for module 62. Each writes scattered fields; the calibrated ones are laid over them.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module62 {

// One record for all levels, each field close to what the scenes put there.
void defaults(Module& m);

// Small steps from the default in records 0 to 19.
void preview(Module& m);

// Pair A rises with the level; the other fields are flat across the levels.
void video(Module& m);
void ispnn(Module& m);

}
