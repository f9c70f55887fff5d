// The platform's log, as far as the library uses it.
#pragma once

#include <cstdint>

// `build_id` and `format_offset` let a reader of the log find the format in the calling library's
// `_hilog_` section. Returns a negative value on failure.
extern "C" int HiLogPrintDictNew(int type, int level, unsigned domain, const char* tag,
                                 uint32_t build_id, uint32_t format_offset, const char* format,
                                 ...);

namespace pq {

inline constexpr int kLogTypeCore = 3;
inline constexpr int kLogLevelInfo = 4;
inline constexpr int kLogLevelError = 6;

}
