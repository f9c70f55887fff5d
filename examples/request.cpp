// Loads the library as the camera service does, and asks for one use case.
//
//   pq_example [USE_CASE [MODULE_NAME]]
#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

#include "pq_setting.h"

namespace {

// The callers use the header's declarations only as types, through decltype, so the program need
// not be linked against the library.
template <typename Function>
Function* look_up(void* library, const char* symbol) {
    return reinterpret_cast<Function*>(dlsym(library, symbol));
}

int fail(const char* what, const char* why) {
    std::fprintf(stderr, "%s: %s\n", what, why);
    return 1;
}

}

int main(int argc, char** argv) {
    if (argc > 3 || (argc > 1 && argv[1][0] == '-')) {
        return fail("usage", "pq_example [USE_CASE [MODULE_NAME]]");
    }
    const char* use_case = argc > 1 ? argv[1] : "capture_standard_xothers_food";
    const char* module_name = argc > 2 ? argv[2] : "k412";

    // dlclose runs when main returns, on the error paths too; unique_ptr skips it if dlopen gave
    // null.
    const std::unique_ptr<void, int (*)(void*)> library(dlopen(PQ_LIBRARY, RTLD_NOW), dlclose);
    if (!library) {
        return fail("cannot load the library", dlerror());
    }
    const auto get_size = look_up<decltype(getPqSettingSize)>(library.get(), "getPqSettingSize");
    const auto get_setting = look_up<decltype(getPqSetting)>(library.get(), "getPqSetting");
    if (get_size == nullptr || get_setting == nullptr) {
        return fail(PQ_LIBRARY, "an entry point is missing");
    }

    // The image takes about 3.7 MB, so it goes on the heap rather than the stack.
    const auto image = std::make_unique<chromatix_params>();
    char name[PQ_NAME_SIZE];
    if (get_setting(use_case, name, module_name, image.get(), sizeof *image) != 0) {
        return fail("request refused", "a use case or module name has at most 255 characters");
    }

    std::printf("applied setting: %s\nimage size:      %d bytes\n", name, get_size());
    // With every key recognised, the name is "_pq_k412_" followed by the use case. If "food" were
    // unknown, the name would end in "_xothers" and the note would appear.
    if (!std::string(name).ends_with(std::string("_") + use_case)) {
        std::printf(
            "note: not every key was recognised; the setting's name lists those that were\n");
    }
    return 0;
}
