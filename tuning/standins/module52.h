// Stand-ins for module 52. Each writes scattered words; the calibrated ones are laid over them.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module52 {

// One record for all levels: flat curves, each field close to what the scenes put there.
void defaults(Module& m);

// Small steps from the default in a few single words of each record.
void preview(Module& m);

// A few single words, flat across the levels.
void ispnn(Module& m);

// What video without ispnn changes in ispnn's values: curves A to C are flat in every record.
void without_ispnn(Module& m);

// What sets the two branches of video apart: a few curves, and the word at +188.
void standardvideo(Module& m);
void hdrvivid(Module& m);

}
