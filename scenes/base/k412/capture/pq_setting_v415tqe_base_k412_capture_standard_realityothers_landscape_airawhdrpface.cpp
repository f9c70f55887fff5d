/*
 * Decides modules 57 and 65 as a leaf of the scene tree: its map of children is empty, so further
 * keys in the use case are ignored.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::capture::standard::realityothers::landscape::
    airawhdrpface {

static const ::scene_map scene_map;

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module57::airawhdrpface);
    decide(params, flags, tuning::module65::landscape);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
