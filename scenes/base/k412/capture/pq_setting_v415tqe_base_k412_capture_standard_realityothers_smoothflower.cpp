/*
 * Decides modules 17, 26 and 27 for this scene, after a child from landscape_leaves() has had its
 * turn. The capture node only claims these three, so it has no values for them.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::capture::standard::realityothers::smoothflower {

static const auto scene_map = landscape_leaves();

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module17::smoothflower);
    decide(params, flags, tuning::module26::flower);
    decide(params, flags, tuning::module27::smooth_plant);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
