// The parts that module 6's default and variants are made of. "Photo" is preview and capture.
#pragma once

#include "layout/module.h"

namespace pq::tuning::module6 {

// fields.cpp
void default_fields(Module& m);
void photo_fields(Module& m);
void video_fields(Module& m);

// tables.cpp
void default_tables(Module& m);
void tuned_tables(Module& m);

// curve_lists.cpp
void default_lists(Module& m);
void photo_lists(Module& m);
void video_lists(Module& m);

}
