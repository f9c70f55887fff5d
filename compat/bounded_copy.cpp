/*
 * Implements the bounded copies around one shared check that runs before any byte moves. When it
 * fails, memcpy_s clears the whole destination, while strncpy_s only empties the string. strcpy_s
 * passes the capacity as the count, so a source that does not fit is refused, not cut short.
 */
#include "compat/bounded_copy.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

int check(const void* destination, size_t capacity, const void* source, size_t count) {
    if (source == nullptr) {
        return EINVAL;
    }
    if (count > capacity) {
        return ERANGE;
    }
    const auto to = reinterpret_cast<uintptr_t>(destination);
    const auto from = reinterpret_cast<uintptr_t>(source);
    // Two regions of `count` bytes overlap when their starts are less than `count` apart: starts 4
    // apart overlap for a count of 5 and only touch for 4.
    const bool overlap = std::max(to, from) - std::min(to, from) < count;
    return overlap ? EINVAL : 0;
}

}

int memcpy_s(void* destination, size_t capacity, const void* source, size_t count) {
    if (destination == nullptr) {
        return EINVAL;
    }
    if (const int error = check(destination, capacity, source, count); error != 0) {
        std::memset(destination, 0, capacity);
        return error;
    }
    std::memcpy(destination, source, count);
    return 0;
}

int strcpy_s(char* destination, size_t capacity, const char* source) {
    return strncpy_s(destination, capacity, source, capacity);
}

int strncpy_s(char* destination, size_t capacity, const char* source, size_t count) {
    if (destination == nullptr || capacity == 0) {
        return EINVAL;
    }
    const size_t length = source == nullptr ? 0 : strnlen(source, std::min(count, capacity));
    // The extra byte is the terminator. With a capacity of 4, "abc" needs 4 bytes and fits; "abcd"
    // needs 5 and gives ERANGE.
    if (const int error = check(destination, capacity, source, length + 1); error != 0) {
        destination[0] = '\0';
        return error;
    }
    std::copy_n(source, length, destination);
    destination[length] = '\0';
    return 0;
}
