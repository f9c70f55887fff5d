// Stand-ins for module 23. Each holds one row per record.
#pragma once

#include "standins/recipes.h"

namespace pq::tuning::standin::module23 {

// The first switch is on at the seven lowest levels, the other two above them.
inline Table default_switches() {
    return {repeat({1, 0, 0}, 7), repeat({0, 1, 1}, 25)};
}

// Every parameter moves evenly from record 0 to `top`, the row of record 15, and stays there.
// The three flags near the end of a row come on together in record 10.
inline Table default_parameters(const Table& top) {
    const Table bottom{2, 3, 1, 25, 100, 10, 100, 100, 110, 12, 26, 50, 8, 0, 6, 0, 0};
    const Table rising = tabulate(15, [&](int record) {
        const Table row =
            tabulate(top.size(), [&](int i) { return blend(bottom[i], top[i], record, 15); });
        return record < 10 ? patched(row, {{13, 0}, {15, {0, 0}}}) : row;
    });
    return {rising, repeat(top, 17)};
}

}
