#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::preview::thirdparty {

static const ::scene_map scene_map{
    {"greaterthan2k", greaterthan2k::update},
    {"scan", scan::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module16::standardvideo_and_thirdparty);
    decide(params, flags, tuning::module26::thirdparty);
    decide(params, flags, tuning::module51::preview_thirdparty);
    decide(params, flags, tuning::module66::preview);
    decide(params, flags, tuning::module57::preview_thirdparty);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
