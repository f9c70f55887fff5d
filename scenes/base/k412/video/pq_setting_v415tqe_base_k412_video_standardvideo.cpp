#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::video::standardvideo {

static const ::scene_map scene_map{
    {"aperture", aperture::update},         {"colorcheck", colorcheck::update},
    {"dualvideo", dualvideo::update},       {"macroshot", macroshot::update},
    {"professional", professional::update}, {"slowmotion", slowmotion::update},
    {"smartcamera", smartcamera::update},   {"stagger2exp", stagger2exp::update},
    {"standard", standard::update},         {"superslowmotion", superslowmotion::update},
    {"thirdparty", thirdparty::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::video);
    decide(params, flags, tuning::module1::video);
    claim(flags, {3});
    decide(params, flags, tuning::module4::video);
    claim(flags, {5});
    decide(params, flags, tuning::module13::video);
    decide(params, flags, tuning::module14::standardvideo);
    claim(flags, {15});
    decide(params, flags, tuning::module16::standardvideo_and_thirdparty);
    claim(flags, {17});
    decide(params, flags, tuning::module19::standardvideo);
    claim(flags, {20, 21, 22});
    decide(params, flags, tuning::module23::standardvideo);
    claim(flags, {24, 25, 26, 27});
    decide(params, flags, tuning::module28::standardvideo);
    decide(params, flags, tuning::module29::video);
    decide(params, flags, tuning::module30::video);
    decide(params, flags, tuning::module31::standardvideo);
    claim(flags, {32, 33, 34, 35, 36});
    decide(params, flags, tuning::module37::standardvideo);
    decide(params, flags, tuning::module38::video);
    claim(flags, {39});
    decide(params, flags, tuning::module40::video);
    claim(flags, {41, 42});
    decide(params, flags, tuning::module44::video);
    claim(flags, {45, 46});
    decide(params, flags, tuning::module47::video);
    decide(params, flags, tuning::module48::standardvideo);
    claim(flags, {50});
    decide(params, flags, tuning::module51::standardvideo);
    decide(params, flags, tuning::module52::standardvideo);
    claim(flags, {53});
    decide(params, flags, tuning::module67::standardvideo);
    decide(params, flags, tuning::module54::standardvideo);
    claim(flags, {55});
    decide(params, flags, tuning::module66::video);
    claim(flags, {56});
    decide(params, flags, tuning::module57::video);
    claim(flags, {59, 60, 61});
    decide(params, flags, tuning::module62::video);
    claim(flags, {63, 64});
    decide(params, flags, tuning::module65::standardvideo);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
