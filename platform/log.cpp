#include "platform/log.h"

#include <cstdint>
#include <cstring>

#include "compat/platform_log.h"
#include "platform/build_id.h"

namespace pq {
namespace {

constexpr unsigned kDomain = 0xD002510;
constexpr const char* kTag = "HDF_LOG_TAG";

// One array, so that no compiler or linker can reorder or pad the formats. It is all that the
// section holds, which makes an offset into the array an offset into the section.
[[gnu::section("_hilog_")]] const char kFormats[] =
    "[%s]: %s:pqscene copy error!\0"
    "[%s]: %s:invalid param\0"
    "[%s]: %s:uc is too long\0"
    "[%s]: %s:moduleName is too long\0"
    "[%s]: %s:size is error\0"
    "[%s]: %s: moduleName0:%s, pqsetting %s\0"
    "[%s]: %s: moduleName1:%s, pqsetting %s\0"
    "[%s]: %s: function is nullptr";

uint32_t offset_of(log_line line) {
    size_t offset = 0;
    for (int earlier = 0; earlier < static_cast<int>(line); ++earlier) {
        offset += std::strlen(kFormats + offset) + 1;
    }
    return static_cast<uint32_t>(offset);
}

template <typename... Strings>
void print(int level, log_line line, const char* function, Strings... more) {
    const uint32_t offset = offset_of(line);
    HiLogPrintDictNew(kLogTypeCore, level, kDomain, kTag, build_id_word(), offset,
                      kFormats + offset, function, function, more...);
}

}

void log_error(log_line line, const char* function) {
    print(kLogLevelError, line, function);
}

void log_result(log_line line, const char* function, const char* module_name, const char* setting) {
    print(kLogLevelInfo, line, function, module_name, setting);
}

}
