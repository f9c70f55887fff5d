// The default and the variants of module 65, one file for each use case.
#pragma once

#include "modules/module65/layout.h"

namespace pq::tuning::module65 {

void defaults(Module& m);

void preview(Module& m);

void capture(Module& m);
void capture_professional(Module& m);

void landscape(Module& m);
void landscape_quard(Module& m);

void standardvideo(Module& m);
void hdrvivid_and_stagger2exp(Module& m);
void ispnn(Module& m);

// The triples of the landscape leaves, which professional capture shares at its lower levels.
inline Table landscape_triples() {
    return {{10, 10, 10}, {20, 10, 10}, {20, 10, 10}, {20, 20, 10}, {20, 10, 10}, {20, 20, 10}};
}

}
