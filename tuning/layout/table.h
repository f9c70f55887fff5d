// Runs of numbers, written the way one would read them aloud.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace pq::tuning {

// A flat run of numbers. Nested braces and other runs are spliced in, so a grid can be written
// row by row and a plateau as `{repeat(130, 8), 120, 110}`. A lone number is a run of one.
template <typename T>
class Run {
public:
    Run() = default;
    Run(T value) : values_{value} {}
    Run(std::initializer_list<T> values) : values_(values) {}
    Run(std::initializer_list<Run> pieces) {
        for (const Run& piece : pieces) {
            append(piece);
        }
    }

    int size() const { return static_cast<int>(values_.size()); }
    T operator[](int index) const { return values_.at(index); }
    T& operator[](int index) { return values_.at(index); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    bool operator==(const Run&) const = default;

    void append(const Run& more) { values_.insert(values_.end(), more.begin(), more.end()); }

    // `count` entries from `first` on.
    Run slice(int first, int count) const {
        if (first < 0 || count < 0 || first + count > size()) {
            throw std::out_of_range("no " + std::to_string(count) + " entries from " +
                                    std::to_string(first) + " in a table of " +
                                    std::to_string(size()));
        }
        Run part;
        part.values_.assign(begin() + first, begin() + first + count);
        return part;
    }

private:
    std::vector<T> values_;
};

using Table = Run<int>;
using Reals = Run<double>;

// Consecutive values and the position of the first.
struct Patch {
    int at;
    Table values;
};

Table repeat(const Table& values, int times);
Reals repeat_reals(const Reals& values, int times);
Table reversed(Table values);

// `first`, `first + step`, ...: `count` entries.
Table ramp(int first, int step, int count);

// The numbers from `first` to `last`, both included: for picking records, rows or columns.
Table through(int first, int last);

// `values` with some entries replaced; each patch gives the index of its first entry.
Table patched(Table values, std::initializer_list<Patch> patches);

// `entry(0)`, `entry(1)`, ... `entry(count - 1)`; each may be a number or a whole row.
template <typename Function>
Table tabulate(int count, Function entry) {
    Table values;
    for (int i = 0; i < count; ++i) {
        values.append(entry(i));
    }
    return values;
}

}
