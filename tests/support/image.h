// Images from the built library, and ways to look into them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "module_table.h"
#include "pq_setting.h"

namespace pq::test {

using tuning::Range;
using tuning::span_of;
using Ints = std::vector<int>;
using Floats = std::vector<float>;

inline constexpr Range kWholeImage{0, PQ_IMAGE_SIZE};
inline constexpr Range kAwbBlock{2'563'288, 2'983'064};

struct Image {
    std::vector<uint8_t> bytes;

    chromatix_params* params() { return reinterpret_cast<chromatix_params*>(bytes.data()); }

    template <typename T = int32_t>
    T at(int offset) const {
        T value{};
        std::memcpy(&value, &bytes.at(offset + sizeof(T) - 1) - (sizeof(T) - 1), sizeof(T));
        return value;
    }

    // `count` elements, `stride` bytes apart; integers of every width come back as `Ints`.
    template <typename T = int32_t>
    auto read(int offset, int count, int stride = sizeof(T)) const {
        std::conditional_t<std::is_integral_v<T>, Ints, std::vector<T>> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i) {
            values.push_back(at<T>(offset + i * stride));
        }
        return values;
    }
};

// The name that a use case of known keys is answered with.
std::string setting_name(const std::string& use_case);

// The image for module name k412. Throws unless every key of the use case is known; the
// empty use case stops at the k412 node.
Image tuned(const std::string& use_case);

// The image that no scene has touched.
const Image& default_image();

// On failure these name the first offset that differs.
testing::AssertionResult same_bytes(const Image& a, const Image& b, Range range);
testing::AssertionResult same_module(const Image& a, const Image& b, int module);

// How many elements of `width` bytes differ within `range`.
int count_differences(const Image& a, const Image& b, Range range, int width = 4);

}
