/*
 * Branches into the capture, preview and video scenes of the k412 module. Its diff runs after
 * theirs and settles what they left open, nearly all of it by claiming modules without giving
 * values.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412 {

static const ::scene_map scene_map{
    {"capture", capture::update},
    {"preview", preview::update},
    {"video", video::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    claim(flags,
          {0,  1,  3,  4,  5,  13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
           31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 51, 52, 53, 67});
    // The one module given a tuning here. After a walk through capture it is already decided, so
    // this does not apply.
    decide(params, flags, tuning::module54::identity);
    claim(flags, {55, 66, 56, 57, 59, 60, 61, 62, 63, 64, 65});
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
