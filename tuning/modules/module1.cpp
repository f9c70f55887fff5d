// Module 1: scattered floats.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

void defaults(Module& m) {
    m.set(f32{3'049'636}, 0.0374);
    m.set(f32{3'049'644}, {0.05074, 0.0362});
    m.set(f32{3'050'160}, 0.5);
    m.set(f32{3'050'168}, 0.1);
    m.set(f32{3'050'224}, {0.1, 0.1, 0.1, 0.1});
}

void video(Module& m) {
    m.set(f32{3'049'636}, 0.05);
    m.set(f32{3'049'644}, {0.0485, 0.068});
    m.set(f32{3'050'160}, 0.1);
    m.set(f32{3'050'168}, 0.15);
    m.set(f32{3'050'224}, {0.4, 0.15, 0.15, 0.15});
}

const Registration kModule{{.number = 1, .defaults = defaults, .variants = {{"video", video}}}};

}
}
