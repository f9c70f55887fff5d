#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::standardvideo::aperture {

static const auto scene_map = video_style_leaves();

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::video_aperture);
    decide(params, flags, tuning::module6::video_aperture);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
