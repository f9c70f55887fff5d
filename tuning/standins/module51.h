// Stand-ins for module 51. Each writes scattered words; the calibrated ones are laid over them.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module51 {

// One record for all levels, each field close to what the scenes put there.
void defaults(Module& m);

// Small steps from the default, in some thirty to ninety fields of each record in use.
void preview(Module& m);
void preview_thirdparty(Module& m);
void capture(Module& m);

// Flat across the levels. The first holds for every video variant, each of the others for some.
void all_video(Module& m);
void without_ispnn(Module& m);
void hdr_branch(Module& m);
void standard_branch(Module& m);
void all_ispnn(Module& m);

// The graded fields: a gentle rise with the level for HDR video, and small steps from there.
void hdrvivid_grades(Module& m);
void standardvideo_grades(Module& m);
void ispnn_grades(Module& m);

}
