// The library's log lines.
#pragma once

namespace pq {

// In the order of their formats in the `_hilog_` section.
enum class log_line {
    copy_error,
    invalid_param,
    uc_too_long,
    module_name_too_long,
    size_error,
    first_pass,
    fallback_pass,
    empty_extractor,
};

// `function` is the name of the reporting function.
void log_error(log_line line, const char* function);
void log_result(log_line line, const char* function, const char* module_name, const char* setting);

}
