// Where values lie in the image: byte ranges, arrays of records, and typed fields.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/table.h"

namespace pq::tuning {

// The bytes from `first` up to, not including, `end`.
struct Range {
    int first = 0;
    int end = 0;

    constexpr int size() const { return end - first; }
    constexpr bool contains(Range other) const { return first <= other.first && other.end <= end; }
    constexpr bool overlaps(Range other) const { return first < other.end && other.first < end; }
};

// `Count` consecutive elements of type `T`. The offset counts from the start of a record where
// the field is used with records, and from the start of the image otherwise.
inline constexpr int kAnyCount = 0;
template <typename T, int Count = 1>
struct Field {
    int offset;
};

// Fields with no better name than their offset; they take as many elements as they are given.
using u8 = Field<uint8_t, kAnyCount>;
using i16 = Field<int16_t, kAnyCount>;
using u16 = Field<uint16_t, kAnyCount>;
using i32 = Field<int32_t, kAnyCount>;
using f32 = Field<float, kAnyCount>;
using f64 = Field<double, kAnyCount>;

// Some records, each given by the image offset of its first byte.
struct Places {
    std::vector<int> offsets;
};

// An array of equal records, numbered from 0.
struct Records {
    int first;
    int stride;
    int count;

    constexpr int end() const { return first + stride * count; }

    constexpr int offset(int record) const {
        if (record < 0 || record >= count) {
            throw std::out_of_range("no record " + std::to_string(record) + " in the array at " +
                                    std::to_string(first));
        }
        return first + stride * record;
    }

    Places pick(const Table& records) const {
        Places places;
        for (const int record : records) {
            places.offsets.push_back(offset(record));
        }
        return places;
    }

    Places operator[](int record) const { return pick(record); }
    // Records `from` to `to`, both included.
    Places range(int from, int to) const { return pick(through(from, to)); }
    Places all() const { return range(0, count - 1); }
};

}
