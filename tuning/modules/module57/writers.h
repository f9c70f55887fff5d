// The default and the variants of module 57, each in the file named for its use case.
#pragma once

#include "layout/module.h"

namespace pq::tuning::module57 {

void defaults(Module& m);

void preview(Module& m);
void preview_thirdparty(Module& m);
void preview_greaterthan2k(Module& m);

void capture(Module& m);
void capture_highres_and_quad(Module& m);
void capture_professional(Module& m);

void airawhdrp(Module& m);
void airawhdrpface(Module& m);
void airawhdrpquard(Module& m);
void airawhdrpquardface(Module& m);
void airawzoom(Module& m);
void airawzoomface(Module& m);
void airawpsfface(Module& m);

void video(Module& m);
void ispnn(Module& m);

}
