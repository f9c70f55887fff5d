#include "compat/platform_log.h"

#include <cstdarg>
#include <cstdio>

int HiLogPrintDictNew(int /*type*/, int level, unsigned domain, const char* tag,
                      uint32_t /*build_id*/, uint32_t /*format_offset*/, const char* format, ...) {
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return length;
    }
    // A single call, so that lines from different threads stay whole.
    return std::fprintf(stderr, "%c %X/%s: %s\n", level >= pq::kLogLevelError ? 'E' : 'I', domain,
                        tag, message);
}
