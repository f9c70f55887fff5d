// Turns the modules' definitions into the default image and, per variant, a list of copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/definition.h"

namespace pq::tuning {

using Bytes = std::vector<uint8_t>;

struct Copy {
    int to;    // offset in the image
    int from;  // offset in `Plan::tables`
    int size;
};

// The copies that turn a module's default values into one variant.
struct Block {
    int module;
    std::string name;
    std::vector<Copy> copies;
};

struct Plan {
    Bytes base_params;
    Bytes tables;
    std::vector<Block> blocks;
};

// Throws if a definition is unsound; the message names the module, the variant and the offset.
Plan make_plan(const std::vector<Definition>& modules);

}
