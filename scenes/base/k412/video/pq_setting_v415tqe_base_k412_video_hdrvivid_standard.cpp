#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::hdrvivid::standard {

static const auto scene_map = video_style_leaves_and({
    {"portrait", portrait::update},
    {"standardispnn", standardispnn::update},
    {"tripod", tripod::update},
    {"tripodportrait", tripodportrait::update},
    {"video4k", video4k::update},
    {"videoportrait4k", videoportrait4k::update},
});

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
