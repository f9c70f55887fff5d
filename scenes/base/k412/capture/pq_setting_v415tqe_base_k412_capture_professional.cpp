/*
 * Overrides modules 19, 57 and 65 for professional captures. inner_update applies these before the
 * capture node's own diff, which names the same three modules and so comes too late for them.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::capture::professional {

static const auto scene_map = capture_families();

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module19::capture_professional);
    decide(params, flags, tuning::module57::capture_professional);
    decide(params, flags, tuning::module65::capture_professional);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
