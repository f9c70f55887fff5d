#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::hdrvivid {

static const ::scene_map scene_map{
    {"macroshot", macroshot::update},
    {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::video);
    decide(params, flags, tuning::module1::video);
    decide(params, flags, tuning::module4::video);
    decide(params, flags, tuning::module13::video);
    decide(params, flags, tuning::module14::hdrvivid);
    decide(params, flags, tuning::module15::hdrvivid);
    claim(flags, {16, 17});
    decide(params, flags, tuning::module19::hdrvivid_and_stagger2exp);
    claim(flags, {22});
    decide(params, flags, tuning::module23::hdrvivid);
    claim(flags, {26});
    decide(params, flags, tuning::module27::hdrvivid);
    decide(params, flags, tuning::module28::hdrvivid);
    decide(params, flags, tuning::module29::video);
    decide(params, flags, tuning::module30::video);
    decide(params, flags, tuning::module31::hdrvivid);
    decide(params, flags, tuning::module37::hdrvivid);
    decide(params, flags, tuning::module38::video);
    decide(params, flags, tuning::module40::video);
    decide(params, flags, tuning::module44::video);
    decide(params, flags, tuning::module46::hdrvivid);
    decide(params, flags, tuning::module47::video);
    claim(flags, {48});
    decide(params, flags, tuning::module51::hdrvivid);
    decide(params, flags, tuning::module52::hdrvivid);
    decide(params, flags, tuning::module67::hdrvivid);
    decide(params, flags, tuning::module54::hdrvivid);
    decide(params, flags, tuning::module66::video);
    decide(params, flags, tuning::module57::video);
    decide(params, flags, tuning::module62::video);
    decide(params, flags, tuning::module65::hdrvivid_and_stagger2exp);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
