#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::hdrvivid {

static const ::scene_map scene_map{
    {"macroshot", macroshot::update},
    {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    claim(flags, {0, 1, 4, 13, 14, 15, 16, 17, 19, 22, 23, 26});
    decide(params, flags, tuning::module27::hdrvivid);
    decide(params, flags, tuning::module28::hdrvivid);
    decide(params, flags, tuning::module29::video);
    claim(flags, {30, 31, 37, 38, 40, 44, 46, 47, 48, 51, 52, 67, 54, 66, 57, 62, 65});
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
