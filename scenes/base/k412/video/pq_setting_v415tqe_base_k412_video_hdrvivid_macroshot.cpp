#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::hdrvivid::macroshot {

static const ::scene_map scene_map{
    {"smooth4k", standardvideo::standard::smooth4k::update},
    {"smoothothers", standardvideo::standard::smoothothers::update},
    {"video4k", video4k::update},
    {"vivid4k", standardvideo::standard::vivid4k::update},
    {"vividothers", standardvideo::standard::vividothers::update},
};

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
