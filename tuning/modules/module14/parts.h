// The parts of module 14 that have a file to themselves.
#pragma once

#include "layout/definition.h"

namespace pq::tuning::module14 {

// colour_records.cpp
void default_colour_records(Module& m);
void photo_colour_records(Module& m);
void video_colour_records(Module& m);
void hdr_colour_records(Module& m);

// two_axis_tables.cpp
void default_two_axis_tables(Module& m);
void photo_two_axis_tables(Module& m);
void video_two_axis_tables(Module& m);

}
