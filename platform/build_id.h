#pragma once

#include <cstdint>

namespace pq {

// The first 32-bit word of this library's build identifier; 0 if it was linked without one.
uint32_t build_id_word();

}
