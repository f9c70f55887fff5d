// The platform's bounds-checked copies.
//
// Each returns 0, or a non-zero error code if a pointer is null, the data does not fit into
// `capacity` bytes, or source and destination overlap. After a failure the destination, if there
// is one, holds zeros (memcpy_s) or an empty string.
#pragma once

#include <cstddef>

extern "C" {

int memcpy_s(void* destination, size_t capacity, const void* source, size_t count);

int strcpy_s(char* destination, size_t capacity, const char* source);

// Copies at most `count` characters, and always a terminator.
int strncpy_s(char* destination, size_t capacity, const char* source, size_t count);
}
