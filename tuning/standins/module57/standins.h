// Stand-ins for module 57. Each writes scattered words; calibrated ones are laid over them.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module57 {

// Where the default departs from the words of the landscape leaves.
void default_departures(Module& m);

// The rest start from the default and stay close to it.
void preview(Module& m);
void preview_thirdparty(Module& m);
void preview_greaterthan2k(Module& m);
void capture(Module& m);
void video(Module& m);
void ispnn(Module& m);

}
