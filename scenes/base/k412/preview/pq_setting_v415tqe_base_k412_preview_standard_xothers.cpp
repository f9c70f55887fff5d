#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::standard::xothers {

static const ::scene_map scene_map{
    {"bluesky", bluesky::update},
    {"food", food::update},
    {"night", night::update},
    {"smoothbluesky", smoothbluesky::update},
    {"smoothfood", smoothfood::update},
    {"smoothnight", smoothnight::update},
    {"smoothsunset", smoothsunset::update},
    {"smoothsupernight", smoothsupernight::update},
    {"sunset", sunset::update},
    {"supernight", supernight::update},
    {"vividbluesky", vividbluesky::update},
    {"vividfood", vividfood::update},
    {"vividnight", vividnight::update},
    {"vividsunset", vividsunset::update},
    {"vividsupernight", vividsupernight::update},
};

using v415tqe::impl_diff;

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
