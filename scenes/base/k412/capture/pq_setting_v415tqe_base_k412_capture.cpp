/*
 * Holds the tuning shared by captures, as one node in the tree of scenes. update gives
 * inner_update this node's children and its impl_diff; inner_update walks into the child that the
 * next key selects and applies impl_diff afterwards. Deeper scenes therefore settle their modules
 * first, and the flags passed along the walk record which are settled.
 */
#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe::k412::capture {

// The map stores only function addresses, so it does not matter in which order the scene files are
// initialised. A key not listed here ends the walk at this node.
static const ::scene_map scene_map{
    {"aperture", aperture::update},
    {"flash", flash::update},
    {"highres", highres::update},
    {"panorama", panorama::update},
    {"portraitmode", portraitmode::update},
    {"professional", professional::update},
    {"quad", quad::update},
    {"stagger2exp", stagger2exp::update},
    {"staggerlong", staggerlong::update},
    {"standard", standard::update},
    {"supernight", supernight::update},
    {"thirdparty", thirdparty::update},
    {"timelapse", timelapse::update},
};

void impl_diff(chromatix_params* params, module_flags& flags) {
    decide(params, flags, tuning::module0::preview_and_capture);
    // claim gets the flags but not the image, so it writes no tuning values for these modules.
    claim(flags, {1, 3, 4, 5});
    decide(params, flags, tuning::module6::preview_and_capture);
    decide(params, flags, tuning::module13::preview_and_capture);
    decide(params, flags, tuning::module14::preview_and_capture);
    claim(flags, {15, 16, 17});
    // For "capture_professional" the child has already decided modules 19, 57 and 65, so its
    // values stand and not the ones named here.
    decide(params, flags, tuning::module19::capture);
    claim(flags, {20, 21, 22});
    decide(params, flags, tuning::module23::capture);
    claim(flags, {24, 25, 26, 27});
    decide(params, flags, tuning::module28::preview_and_capture);
    decide(params, flags, tuning::module29::preview_and_capture);
    claim(flags, {30, 31, 32, 33});
    decide(params, flags, tuning::module34::preview_and_capture);
    claim(flags, {35, 36});
    decide(params, flags, tuning::module37::preview_and_capture);
    claim(flags, {38, 39, 40, 41, 42});
    decide(params, flags, tuning::module43::preview_and_capture);
    claim(flags, {45, 46, 47, 48, 50});
    decide(params, flags, tuning::module51::capture);
    claim(flags, {52, 53, 67});
    decide(params, flags, tuning::module54::preview_and_capture);
    claim(flags, {55, 66, 56});
    decide(params, flags, tuning::module57::capture);
    claim(flags, {59, 60, 61, 62, 63, 64});
    decide(params, flags, tuning::module65::capture);
}

void update(chromatix_params* params, scene_path& path, pq_setting_name& name,
            module_flags& flags) {
    inner_update(params, path, name, flags, scene_map, impl_diff);
}

}
