// The bytes of one module while its default or one of its variants is being written down.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "layout/places.h"
#include "layout/table.h"

namespace pq::tuning {

template <typename T>
using Values = std::conditional_t<std::is_floating_point_v<T>, Reals, Table>;

// Every operation throws, naming the offset, if it leaves the module, if a value does not fit its
// type, or if a field is given the wrong number of values. A later write replaces an earlier one.
class Module {
public:
    // All zero.
    explicit Module(Range extent);

    template <typename T, int Count>
    void set(Field<T, Count> field, const Values<T>& values) {
        store<T>(field.offset, Count, values);
    }

    // The same values in each record.
    template <typename T, int Count>
    void set(const Places& records, Field<T, Count> field, const Values<T>& values) {
        for (const int record : records.offsets) {
            store<T>(record + field.offset, Count, values);
        }
    }

    // Different values in each record: `rows` is dealt out to them in equal shares.
    template <typename T, int Count>
    void set_each(const Places& records, Field<T, Count> field, const Values<T>& rows) {
        const int width = share(records, field.offset, rows.size());
        int next = 0;
        for (const int record : records.offsets) {
            store<T>(record + field.offset, Count, rows.slice(next, width));
            next += width;
        }
    }

    // Scattered runs of int32, each at its byte offset in the image, or in each of `records`.
    void set_words(std::initializer_list<Patch> runs);
    void set_words(const Places& records, std::initializer_list<Patch> runs);

    // Reads back what is there so far; from several records, one share after the other.
    template <typename T, int Count>
    Values<T> get(Field<T, Count> field, int count = std::max(Count, 1)) const {
        return load<T>(field.offset, count);
    }

    template <typename T, int Count>
    Values<T> get(const Places& records, Field<T, Count> field,
                  int count = std::max(Count, 1)) const {
        Values<T> rows;
        for (const int record : records.offsets) {
            rows.append(load<T>(record + field.offset, count));
        }
        return rows;
    }

    // The rest serves the layout program.

    // The same bytes with no history, for a variant to start from.
    Module fresh_copy() const;
    Range extent() const { return extent_; }
    std::span<const uint8_t> bytes(Range range) const;
    // Every range written since construction or `fresh_copy`, in order of writing.
    const std::vector<Range>& writes() const { return writes_; }

private:
    template <typename T>
    void store(int offset, int count, const Values<T>& values);
    template <typename T>
    Values<T> load(int offset, int count) const;
    static int share(const Places& records, int offset, int total);
    int index_of(Range range) const;

    Range extent_;
    std::vector<uint8_t> bytes_;
    std::vector<Range> writes_;
};

}
