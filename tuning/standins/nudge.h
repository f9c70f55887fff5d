// The plainest stand-in for a field that a scene is known to tune: what it holds, and a small step.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin {

// The offsets of `count` consecutive int32 fields.
inline Table word_offsets(int first, int count) {
    return ramp(first, sizeof(int32_t), count);
}

// Adds `step` to the fields of type `T` at `offsets` in each of `records`.
template <typename T = int32_t>
void nudge(Module& m, const Places& records, const Table& offsets, int step) {
    for (const int record : records.offsets) {
        for (const int offset : offsets) {
            const Field<T> field{record + offset};
            m.set(field, m.get(field)[0] + step);
        }
    }
}

// The same, but only to the first `counts[0]` of the fields in the first record, the first
// `counts[1]` in the second, and so on.
template <typename T = int32_t>
void nudge_leading(Module& m, const Places& records, const Table& offsets, const Table& counts,
                   int step) {
    int index = 0;
    for (const int record : records.offsets) {
        nudge<T>(m, Places{{record}}, offsets.slice(0, counts[index++]), step);
    }
}

}
