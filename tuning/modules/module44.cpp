// Module 44: ten floats, then five integers.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

// The ten floats take 40 bytes, so the integers follow directly at 3'114'916. Each variant
// replaces one field whole and leaves the other at its default: video the floats, ispnn the
// integers.
constexpr Field<float, 10> kFloats{3'114'876};
constexpr Field<int32_t, 5> kIntegers{3'114'916};

void defaults(Module& m) {
    m.set(kFloats, {0.015, 0.02, 0.01, 0.006, 0.05, 0.02, 2, 2, 10, 10});
    m.set(kIntegers, {6'400, 4'800, 3'200, 0, 0});
}

void video(Module& m) {
    m.set(kFloats, {0.1, 0.12, 0.003, 0.003, 0.03, 0.03, 2, 2, 12, 12});
}

void ispnn(Module& m) {
    m.set(kIntegers, {7'000, 4'800, 3'200, 10, -20});
}

const Registration kModule{{
    .number = 44,
    .defaults = defaults,
    .variants = {{"video", video}, {"ispnn", ispnn}},
}};

}
}
