// Module 40: four flat arrays, and four thresholds.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Gives each array one constant value throughout, with this length serving both the fields and the
// fill, so the two agree. The variants touch separate parts: video changes just the thresholds,
// and ispnn just the arrays, which leaves the thresholds at 12'800.
constexpr int kLength = 32;
constexpr Field<float, kLength> kFloatsA{3'068'820}, kFloatsB{3'072'968};
constexpr Field<int32_t, kLength> kIntegersA{3'078'068}, kIntegersB{3'079'300};
constexpr Field<int32_t, 4> kThresholds{3'083'416};

void defaults(Module& m) {
    m.set(kFloatsA, repeat_reals(5.0, kLength));
    m.set(kFloatsB, repeat_reals(5.0, kLength));
    m.set(kIntegersA, repeat(30, kLength));
    m.set(kIntegersB, repeat(100, kLength));
    m.set(kThresholds, repeat(12'800, 4));
}

void video(Module& m) {
    m.set(kThresholds, {5'000, 4'000, 1'000, 600});
}

void ispnn(Module& m) {
    m.set(kFloatsA, repeat_reals(7.0, kLength));
    m.set(kFloatsB, repeat_reals(7.0, kLength));
    m.set(kIntegersA, repeat(0, kLength));
    m.set(kIntegersB, repeat(0, kLength));
}

const Registration kModule{{
    .number = 40,
    .defaults = defaults,
    .variants = {{"video", video}, {"ispnn", ispnn}},
}};

}
}
