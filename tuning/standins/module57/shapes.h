// Shapes that several stand-ins of module 57 use.
#pragma once

#include "modules/module57/settings.h"
#include "standins/recipes.h"

namespace pq::tuning::standin::module57 {

using namespace tuning::module57;

inline Table scaled_matrix(int percent) {
    return scaled(default_matrix(), percent);
}

// The words from +376 to +447, a little off the landscape values.
inline void set_shifted_376(Module& m, const Places& records) {
    set_record7_376(m, records);
    m.set_words(records, {{396, {16, 24, 48, 180, 210}}, {420, {16, 116, 128}}});
    m.set_words(records, {{436, 184}, {444, 16}});
}

}
