// The levels to which preview and video move the records of modules 51 and 52, and preview those
// of modules 62 and 65: one level per record, with finer steps above 2'800 than the default has.
// Plain capture shares preview's in module 65.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::ladder {

inline Table preview() {
    return patched(default_levels(),
                   {{7, {650, 800, 1'000}}, {14, {3'200, 3'600, 4'800, 5'600, 6'400, 8'000}}});
}

inline Table video() {
    return patched(default_levels(), {{14, ramp(3'200, 800, 5)}, {19, 8'000}});
}

inline Table ispnn() {
    return patched(video(), {{14, {3'400, 4'200}}});
}

}
