/*
 * Decides modules 0, 13 and 38 for this preview scene. A child selected from preview_families()
 * runs first, so a module it has decided keeps the child's values.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::stagger2exp {

static const auto scene_map = preview_families();

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::preview_stagger2exp);
    decide(params, flags, tuning::module13::photo_stagger2exp);
    decide(params, flags, tuning::module38::preview_stagger2exp);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
