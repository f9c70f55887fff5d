// Module 34: two integers and two floats.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Writes four separate words, two int32 and two float; the one variant replaces all four, so none
// of these default values survives in it.
void defaults(Module& m) {
    m.set(i32{3'017'608}, -10);
    m.set(i32{3'017'624}, 10);
    m.set(f32{3'017'628}, 1.0);
    m.set(f32{3'017'640}, 0.05);
}

void preview_and_capture(Module& m) {
    m.set(i32{3'017'608}, -19);
    m.set(i32{3'017'624}, 15);
    m.set(f32{3'017'628}, 0.006);
    m.set(f32{3'017'640}, 0.005);
}

const Registration kModule{{
    .number = 34,
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture}},
}};

}
}
