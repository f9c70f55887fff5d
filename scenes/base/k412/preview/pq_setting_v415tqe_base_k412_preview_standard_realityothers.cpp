#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::standard::realityothers {

static const ::scene_map scene_map{
    {"colorcheck", colorcheck::update},
    {"landscape", landscape::update},
    {"moon", moon::update},
    {"smoothflower", smoothflower::update},
    {"smoothgreenplant", smoothgreenplant::update},
    {"smoothothers", smoothothers::update},
    {"text", text::update},
    {"vividflower", vividflower::update},
    {"vividgreenplant", vividgreenplant::update},
    {"vividothers", vividothers::update},
};

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
