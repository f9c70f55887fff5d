/*
 * Holds the bytes of one module and checks access to them. Writes end in store and reads of typed
 * values in load; both translate image offsets into buffer positions through index_of, which
 * throws when a range leaves the extent. store also records each range it has written, a history
 * that fresh_copy drops while keeping the bytes.
 */
#include "layout/module.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace pq::tuning {
namespace {

static_assert(std::endian::native == std::endian::little, "values are laid out as they are held");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

[[noreturn]] void fail(int offset, const std::string& problem) {
    throw std::runtime_error("offset " + std::to_string(offset) + ": " + problem);
}

template <typename T, typename Number>
bool fits(Number value) {
    // It has to be lowest, not min: for floating types min is the smallest positive value, which
    // would turn away zero and negatives. NaN fails the comparison and so does not fit.
    return std::numeric_limits<T>::lowest() <= value && value <= std::numeric_limits<T>::max();
}

}

Module::Module(Range extent) : extent_(extent), bytes_(extent.size()) {}

void Module::set_words(std::initializer_list<Patch> runs) {
    // A single record at 0 leaves each run's offset counting from the start of the image.
    set_words(Places{{0}}, runs);
}

void Module::set_words(const Places& records, std::initializer_list<Patch> runs) {
    for (const Patch& run : runs) {
        set(records, i32{run.at}, run.values);
    }
}

Module Module::fresh_copy() const {
    Module copy = *this;
    copy.writes_.clear();
    return copy;
}

std::span<const uint8_t> Module::bytes(Range range) const {
    return std::span(bytes_).subspan(index_of(range), range.size());
}

template <typename T>
void Module::store(int offset, int count, const Values<T>& values) {
    constexpr int kWidth = sizeof(T);
    // An empty list is refused even where the field takes any count.
    if (values.size() == 0 || (count != kAnyCount && values.size() != count)) {
        fail(offset, "the field does not hold " + std::to_string(values.size()) + " values");
    }
    const Range range{offset, offset + kWidth * values.size()};
    // The whole range is checked before the first byte changes; the values are checked one by one
    // as they are stored.
    const int index = index_of(range);
    for (int i = 0; i < values.size(); ++i) {
        if (!fits<T>(values[i])) {
            fail(offset + kWidth * i, std::to_string(values[i]) + " does not fit the field's type");
        }
        const auto element = static_cast<T>(values[i]);
        std::memcpy(&bytes_[index + kWidth * i], &element, kWidth);
    }
    writes_.push_back(range);
}

template <typename T>
Values<T> Module::load(int offset, int count) const {
    constexpr int kWidth = sizeof(T);
    const int index = index_of({offset, offset + kWidth * count});
    Values<T> values;
    for (int i = 0; i < count; ++i) {
        T element{};
        std::memcpy(&element, &bytes_[index + kWidth * i], kWidth);
        values.append(element);
    }
    return values;
}

// Deals 12 values to 3 records as 4 each; 10 values would throw. The test for zero records comes
// first, which keeps the remainder from dividing by zero and front() from reading an empty list.
int Module::share(const Places& records, int offset, int total) {
    const auto count = static_cast<int>(records.offsets.size());
    if (count == 0 || total % count != 0) {
        fail(offset + (count == 0 ? 0 : records.offsets.front()),
             std::to_string(total) + " values do not divide among " + std::to_string(count) +
                 " records");
    }
    return total / count;
}

int Module::index_of(Range range) const {
    if (!extent_.contains(range)) {
        fail(range.first, std::to_string(range.size()) + " bytes reach outside the module");
    }
    // With an extent from 1000 to 1400, the range from 1008 to 1012 starts at index 8.
    return range.first - extent_.first;
}

// The element types that the image holds.
template void Module::store<uint8_t>(int, int, const Table&);
template void Module::store<int16_t>(int, int, const Table&);
template void Module::store<uint16_t>(int, int, const Table&);
template void Module::store<int32_t>(int, int, const Table&);
template void Module::store<float>(int, int, const Reals&);
template void Module::store<double>(int, int, const Reals&);
// The templates in the header call store and load, whose bodies are only in this file, so a new
// element type needs a line in both groups to link.
template Table Module::load<uint8_t>(int, int) const;
template Table Module::load<int16_t>(int, int) const;
template Table Module::load<uint16_t>(int, int) const;
template Table Module::load<int32_t>(int, int) const;
template Reals Module::load<float>(int, int) const;
template Reals Module::load<double>(int, int) const;

}
