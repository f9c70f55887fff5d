// The form that modules 28 and 29 share: nine records that open with groups of eight floats.
#pragma once

#include "layout/definition.h"

namespace pq::tuning {

constexpr Records float_group_records(int first) {
    return {.first = first, .stride = 2'652, .count = 9};
}

using FloatGroup = Field<float, 8>;

// A group has two halves of four. Each repeats one value, or two that alternate.
inline Reals halves(const Reals& first, const Reals& second) {
    return {repeat_reals(first, 4 / first.size()), repeat_reals(second, 4 / second.size())};
}

}
