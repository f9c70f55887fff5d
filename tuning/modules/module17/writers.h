// What the files of module 17 offer to its registration and to one another.
#pragma once

#include "modules/module17/layout.h"

namespace pq::tuning::module17 {

// defaults.cpp
void defaults(Module& m);

// plants.cpp
void smoothflower(Module& m);
void vividflower(Module& m);
void smoothgreenplant(Module& m);
void vividgreenplant(Module& m);

// others.cpp
void smoothothers(Module& m);
void vividothers(Module& m);
void video_others(Module& m);
Grid others_shift_17();

// bluesky.cpp
void bluesky(Module& m);
void smoothbluesky(Module& m);
void vividbluesky(Module& m);

// food.cpp
void food(Module& m);
void smoothfood(Module& m);
void vividfood(Module& m);

// dusk.cpp
void night(Module& m);
void smoothnight(Module& m);
void vividnight(Module& m);
void sunset(Module& m);
void styled_sunset(Module& m);

// supernight.cpp
void supernight(Module& m);
void smoothsupernight(Module& m);
void vividsupernight(Module& m);

// portrait.cpp
void portrait(Module& m);
void smoothportrait(Module& m);
void vividportrait(Module& m);
void video_portrait(Module& m);

// areas.cpp
void default_areas(Module& m);
void switch_areas_off(Module& m);
void plant_areas(Module& m);
void boosted_areas(Module& m);
void portrait_areas(Module& m);

// portrait_fields.cpp
void default_portrait_fields(Module& m);
void plain_portrait_fields(Module& m);
void styled_portrait_fields(Module& m);
void video_portrait_fields(Module& m);

}
