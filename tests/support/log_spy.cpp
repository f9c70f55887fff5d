/*
 * Defines HiLogPrintDictNew so that log calls are recorded by the calling thread's LogSpy. A spy
 * registers itself in a thread-local pointer when constructed and clears it when destroyed; with
 * no spy registered, a call is formatted and then dropped.
 */
#include "support/log_spy.h"

#include <cstdarg>
#include <cstdio>

#include "compat/platform_log.h"

namespace pq::test {

static thread_local LogSpy* current_spy = nullptr;

LogSpy::LogSpy() {
    current_spy = this;
}

LogSpy::~LogSpy() {
    current_spy = nullptr;
}

std::vector<std::string> LogSpy::take_lines() {
    std::vector<std::string> lines;
    for (const LogCall& call : calls) {
        lines.push_back(call.text);
    }
    calls.clear();
    return lines;
}

}

int HiLogPrintDictNew(int type, int level, unsigned domain, const char* tag, uint32_t build_id,
                      uint32_t format_offset, const char* format, ...) {
    // Longer texts are cut to 1023 characters, yet the returned length counts the full text.
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): misfires on a file built twice
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (pq::test::current_spy != nullptr) {
        pq::test::current_spy->calls.push_back(
            {type, level, domain, tag, build_id, format_offset, format, text});
    }
    return length;
}
