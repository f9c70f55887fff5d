/*
 * Borrows both children from the standard preview scene, yet the reported name still contains
 * "portraitmode", as it is built from the path's keys. The diff is the shared one of v415tqe.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::portraitmode {

static const ::scene_map scene_map{
    {"realityothers", standard::realityothers::update},
    {"xportrait", standard::xportrait::update},
};

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
