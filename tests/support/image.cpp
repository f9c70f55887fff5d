/*
 * Fetches parameter images through getPqSetting and compares them by byte range. Both kinds of
 * image come from one request helper, which throws unless the call succeeds and answers with the
 * expected name, so a comparison does not start from another scene's image.
 */
#include "support/image.h"

#include <algorithm>
#include <stdexcept>

namespace pq::test {
namespace {

Image request(const std::string& use_case, const char* module_name, const std::string& setting) {
    Image image{std::vector<uint8_t>(PQ_IMAGE_SIZE)};
    char name[PQ_NAME_SIZE] = "";
    const int result =
        getPqSetting(use_case.c_str(), name, module_name, image.params(), PQ_IMAGE_SIZE);
    // `setting` is a std::string, so this compares text, not pointers.
    if (result != 0 || name != setting) {
        throw std::runtime_error("asked for " + setting + ", got \"" + name + "\"");
    }
    return image;
}

}

std::string setting_name(const std::string& use_case) {
    return use_case.empty() ? "_pq_k412" : "_pq_k412_" + use_case;
}

Image tuned(const std::string& use_case) {
    return request(use_case, "k412", setting_name(use_case));
}

// Requested once, on the first call; later calls return the same object.
const Image& default_image() {
    static const Image image = request("", "none", "_pq");
    return image;
}

testing::AssertionResult same_bytes(const Image& a, const Image& b, Range range) {
    const uint8_t* left = &a.bytes.at(range.first);
    const uint8_t* right = &b.bytes.at(range.first);
    if (std::memcmp(left, right, range.size()) == 0) {
        return testing::AssertionSuccess()
               << "bytes " << range.first << " to " << range.end << " are equal";
    }
    // memcmp has already found a difference, so mismatch stops inside the range.
    const uint8_t* first = std::mismatch(left, left + range.size(), right).first;
    return testing::AssertionFailure() << "the images differ at offset " << first - a.bytes.data();
}

testing::AssertionResult same_module(const Image& a, const Image& b, int module) {
    return same_bytes(a, b, span_of(module)) << " (module " << module << ")";
}

int count_differences(const Image& a, const Image& b, Range range, int width) {
    int count = 0;
    // The range must be a whole number of elements. From 0 to 12 with width 4, it compares at 0, 4
    // and 8, and two changed bytes in one element count once.
    for (int at = range.first; at < range.end; at += width) {
        count += std::memcmp(&a.bytes.at(at), &b.bytes.at(at), width) == 0 ? 0 : 1;
    }
    return count;
}

}
