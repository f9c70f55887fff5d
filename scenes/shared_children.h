// Child lists that many nodes share. They are functions because, while the library loads, another
// file's map may not exist yet.
#pragma once

#include "pq_setting.h"

namespace pq::wendimoor::zel::v415tqe {

::scene_map preview_families();
::scene_map capture_families();
::scene_map landscape_leaves();
::scene_map video_style_leaves();
::scene_map video_style_leaves_and(::scene_map own_scenes);

}
