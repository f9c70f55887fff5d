// Module 67: nine integers.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

constexpr Field<int32_t, 9> kValues{3'205'108};

// All three writers give all nine values, so nothing of the defaults shows through a variant. In
// each set the fourth and fifth values add up to 960, as do the last two: 490 + 470 and 458 + 502
// here.
void defaults(Module& m) {
    m.set(kValues, {38, 75, 15, 490, 470, 64, 64, 458, 502});
}

void standardvideo(Module& m) {
    m.set(kValues, {27, 92, 9, 497, 463, 64, 64, 454, 506});
}

void hdrvivid(Module& m) {
    m.set(kValues, {34, 87, 8, 494, 466, 64, 64, 453, 507});
}

const Registration kModule{{
    .number = 67,
    .defaults = defaults,
    .variants = {{"standardvideo", standardvideo}, {"hdrvivid", hdrvivid}},
}};

}
}
