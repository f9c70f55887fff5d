// The root node, where every walk starts.
#pragma once

#include "pq_setting.h"

namespace pq::wendimoor::zel::v415tqe {

// Walks `path` from the root. The image is reset to `base_params` first, unless `keep` is set.
// Does nothing if `params` is null.
void update_entry(chromatix_params* params, scene_path& path, pq_setting_name& name,
                  module_flags& flags, bool keep);

walk_step update;

// The empty diff, which every node without overrides shares.
diff_step impl_diff;

}
