#include "layout/table.h"

#include <algorithm>

namespace pq::tuning {
namespace {

template <typename T>
Run<T> repeated(const Run<T>& values, int times) {
    Run<T> all;
    for (int i = 0; i < times; ++i) {
        all.append(values);
    }
    return all;
}

}

Table repeat(const Table& values, int times) {
    return repeated(values, times);
}

Reals repeat_reals(const Reals& values, int times) {
    return repeated(values, times);
}

Table reversed(Table values) {
    std::reverse(values.begin(), values.end());
    return values;
}

Table ramp(int first, int step, int count) {
    return tabulate(count, [=](int i) { return first + i * step; });
}

Table through(int first, int last) {
    return ramp(first, 1, last - first + 1);
}

Table patched(Table values, std::initializer_list<Patch> patches) {
    for (const Patch& patch : patches) {
        for (int i = 0; i < patch.values.size(); ++i) {
            values[patch.at + i] = patch.values[i];
        }
    }
    return values;
}

}
