#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::hdrvivid::stagger2exp {

static const auto scene_map = video_style_leaves_and({
    {"portrait", portrait::update},
    {"tripod", tripod::update},
    {"tripodportrait", tripodportrait::update},
    {"video4k", video4k::update},
    {"videoportrait4k", videoportrait4k::update},
});

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::video_stagger2exp);
    decide(params, flags, tuning::module13::video_stagger2exp);
    decide(params, flags, tuning::module19::hdrvivid_and_stagger2exp);
    decide(params, flags, tuning::module51::hdrvivid_stagger2exp);
    decide(params, flags, tuning::module52::hdrvivid);
    decide(params, flags, tuning::module57::video);
    decide(params, flags, tuning::module62::video);
    decide(params, flags, tuning::module65::hdrvivid_and_stagger2exp);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
