/*
 * Branches into preview_families() and adds no diff of its own, passing on the shared
 * v415tqe::impl_diff.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::professional {

static const auto scene_map = preview_families();

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
