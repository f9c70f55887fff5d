// Stand-ins for module 6: default values of the short fields that scenes replace.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module6 {

// Round figures near the tuned ones.
void default_fields(Module& m);

}
