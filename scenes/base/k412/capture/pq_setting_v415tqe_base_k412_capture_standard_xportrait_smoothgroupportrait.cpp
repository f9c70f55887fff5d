/*
 * Shares its source of children, landscape_leaves(), with smoothflower, and decides the same
 * modules 17, 26 and 27 with its own choice of tunings. A selected child's diff runs before this
 * one.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::capture::standard::xportrait::smoothgroupportrait {

static const auto scene_map = landscape_leaves();

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module17::smoothportrait);
    decide(params, flags, tuning::module26::food_and_portrait);
    decide(params, flags, tuning::module27::smooth);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
