// What a file under modules/ tells the layout program. This is the one header such a file needs.
#pragma once

#include <string>
#include <vector>

#include "layout/module.h"

namespace pq::tuning {

using Writer = void (*)(Module&);

// One way for a scene to decide a module; nodes know it as `tuning::module<number>::<name>`.
// `write` is handed the module's default values and may change them inside the module's span.
struct Variant {
    std::string name;
    Writer write;
};

struct Definition {
    int number = 0;
    // Only for a module whose default values reach beyond its span in the module table.
    Range extent{};
    // Handed zeros. Left out where no default value is known.
    Writer defaults = nullptr;
    std::vector<Variant> variants{};
};

// Each module's file ends with one of these.
struct Registration {
    explicit Registration(Definition definition);
};

// All registered modules, by ascending number.
const std::vector<Definition>& definitions();

}
