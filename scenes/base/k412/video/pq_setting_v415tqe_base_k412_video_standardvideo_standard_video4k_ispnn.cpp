#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::standardvideo::standard::video4k::ispnn {

static const ::scene_map scene_map;

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module19::ispnn);
    decide(params, flags, tuning::module37::ispnn);
    decide(params, flags, tuning::module40::ispnn);
    decide(params, flags, tuning::module44::ispnn);
    decide(params, flags, tuning::module51::video4k_ispnn);
    decide(params, flags, tuning::module52::ispnn);
    decide(params, flags, tuning::module57::ispnn);
    decide(params, flags, tuning::module59::ispnn);
    decide(params, flags, tuning::module62::ispnn);
    decide(params, flags, tuning::module65::ispnn);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
