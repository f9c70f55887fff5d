// All that a node's file needs.
//
// A node is a namespace with three members: `scene_map`, its children by key; `impl_diff`, the
// modules that it decides; and `update`, which hands both to the walk. A diff lists its modules in
// ascending order, except that 67 comes before 54 and 66 before 56.
#pragma once

#include <initializer_list>

#include "pq_setting.h"
#include "scenes/node_index.h"
#include "scenes/pq_setting_v415tqe.h"
#include "scenes/shared_children.h"
#include "tuning_data.h"

namespace pq::wendimoor::zel::v415tqe {

// Gives a module the block's values, unless a deeper scene has decided it.
inline void decide(chromatix_params* params, module_flags& flags,
                   const tuning::module_block& block) {
    if (!flags[block.module]) {
        flags[block.module] = true;
        block.write(params->bytes);
    }
}

// Decides modules without writing: they keep what they hold, whatever the scenes above want.
inline void claim(module_flags& flags, std::initializer_list<int> modules) {
    for (const int module : modules) {
        flags[module] = true;
    }
}

}
