#include "scenes/shared_children.h"

#include "scenes/node_index.h"

namespace pq::wendimoor::zel::v415tqe {

::scene_map preview_families() {
    namespace standard = k412::preview::standard;
    return {
        {"realityothers", standard::realityothers::update},
        {"realityportrait", standard::realityportrait::update},
        {"xothers", standard::xothers::update},
        {"xportrait", standard::xportrait::update},
    };
}

::scene_map capture_families() {
    namespace standard = k412::capture::standard;
    return {
        {"realityothers", standard::realityothers::update},
        {"realityportrait", standard::realityportrait::update},
        {"xothers", standard::xothers::update},
        {"xportrait", standard::xportrait::update},
    };
}

::scene_map landscape_leaves() {
    namespace landscape = k412::capture::standard::realityothers::landscape;
    return {
        {"airawhdrp", landscape::airawhdrp::update},
        {"airawhdrpface", landscape::airawhdrpface::update},
        {"airawhdrplite", landscape::airawhdrplite::update},
        {"airawhdrpliteface", landscape::airawhdrpliteface::update},
        {"airawhdrplitequard", landscape::airawhdrplitequard::update},
        {"airawhdrplitequardface", landscape::airawhdrplitequardface::update},
        {"airawhdrpquard", landscape::airawhdrpquard::update},
        {"airawhdrpquardface", landscape::airawhdrpquardface::update},
        {"airawpsf", landscape::airawpsf::update},
        {"airawpsfface", landscape::airawpsfface::update},
        {"airawzoom", landscape::airawzoom::update},
        {"airawzoomface", landscape::airawzoomface::update},
        {"yuv", landscape::yuv::update},
    };
}

::scene_map video_style_leaves() {
    namespace standard = k412::video::standardvideo::standard;
    return {
        {"smooth4k", standard::smooth4k::update},
        {"smoothothers", standard::smoothothers::update},
        {"smoothportrait", standard::smoothportrait::update},
        {"smoothportrait4k", standard::smoothportrait4k::update},
        {"vivid4k", standard::vivid4k::update},
        {"vividothers", standard::vividothers::update},
        {"vividportrait", standard::vividportrait::update},
        {"vividportrait4k", standard::vividportrait4k::update},
    };
}

::scene_map video_style_leaves_and(::scene_map own_scenes) {
    own_scenes.merge(video_style_leaves());
    return own_scenes;
}

}
