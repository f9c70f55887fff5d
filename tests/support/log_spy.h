// A program that links log_spy.cpp takes the place of the platform's log, which keeps it quiet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

struct LogCall {
    int type;
    int level;
    unsigned domain;
    std::string tag;
    uint32_t build_id;
    uint32_t format_offset;
    std::string format;
    std::string text;
};

// Collects this thread's log calls for as long as it lives.
struct LogSpy {
    LogSpy();
    ~LogSpy();
    LogSpy(const LogSpy&) = delete;
    LogSpy& operator=(const LogSpy&) = delete;

    // The texts of the calls so far, which are then forgotten.
    std::vector<std::string> take_lines();

    std::vector<LogCall> calls;
};

}
