// The entry points: argument checks, the two passes of a request, and the algorithm registries.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "compat/bounded_copy.h"
#include "platform/log.h"
#include "pq_setting.h"
#include "scenes/pq_setting_v415tqe.h"

using pq::log_error;
using pq::log_line;
using pq::log_result;
using pq::wendimoor::zel::v415tqe::update_entry;

namespace {

constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = -1;

constexpr size_t kLongestString = 255;

// The part ends at 2,563,288 + 419,776 = 2,983,064, inside the 3,744,760 bytes of the image.
constexpr size_t kAwbOffset = 2'563'288;
constexpr size_t kAwbSize = 419'776;

// Looks at no more than 256 bytes, so a very long string costs no full scan. 255 characters pass,
// 256 do not.
bool is_too_long(const char* text) {
    return strnlen(text, kLongestString + 1) > kLongestString;
}

int32_t refuse(log_line reason, const char* function) {
    log_error(reason, function);
    return kFailure;
}

// What follows the module name's last "_"; empty if it has none.
const char* fallback_module(const char* moduleName) {
    // The result points into moduleName and lives only as long as it does. A name ending in "_"
    // also gives an empty string, and so no second pass.
    const char* underscore = std::strrchr(moduleName, '_');
    return underscore == nullptr ? "" : underscore + 1;
}

}

std::map<std::string, uint64_t> g_mapGetAlgoPQSize{{"awbAlgo", kAwbSize}};
// A new algorithm needs an entry in both maps: with a size alone, getAlgoPqSetting would return
// success and leave the buffer untouched.
std::map<std::string, algo_extractor> g_mapGetAlgoPQSetting{{"awbAlgo", GetAlgoPQSettingAwb}};

int32_t checkParam(const char* uc, const char* name, const char* moduleName, int32_t size) {
    // Nulls come first, because the length checks below read the strings.
    if (uc == nullptr || name == nullptr || moduleName == nullptr) {
        return refuse(log_line::invalid_param, __func__);
    }
    if (is_too_long(uc)) {
        return refuse(log_line::uc_too_long, __func__);
    }
    if (is_too_long(moduleName)) {
        return refuse(log_line::module_name_too_long, __func__);
    }
    if (size < PQ_IMAGE_SIZE) {
        return refuse(log_line::size_error, __func__);
    }
    return kSuccess;
}

void CutSettingString(const char* s, std::vector<std::string>& pieces) {
    std::string_view rest = s;
    // The body runs before the test, so an empty string still yields one empty piece. "a__b_"
    // yields "a", "" and "b".
    do {
        const std::string_view piece = rest.substr(0, rest.find('_'));
        pieces.emplace_back(piece);
        // The last piece may have no "_" after it, so the step is capped: for a final "food" 4
        // characters go, not 5.
        rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    } while (!rest.empty());
}

int32_t getPqSettingSize() {
    return PQ_IMAGE_SIZE;
}

int32_t getPqSetting(const char* uc, char* name, const char* moduleName, chromatix_params* params,
                     int32_t size) try {
    if (checkParam(uc, name, moduleName, size) != kSuccess) {
        return kFailure;
    }
    if (params == nullptr) {
        return refuse(log_line::invalid_param, __func__);
    }

    // All allocation happens here, so a request that runs out of memory has written nothing.
    // The paths start empty and are assigned to, because some versions of libc++ leak a vector's
    // storage when an element throws inside the vector's constructor.
    const char* suffix = fallback_module(moduleName);
    scene_path path;
    path = {"pq", moduleName};
    CutSettingString(uc, path);
    // inner_update moves keys out of the path it walks, so the second pass needs a copy of its
    // own. For "rear_k412" the paths begin with "pq", "rear_k412" and with "pq", "k412".
    scene_path fallback_path;
    fallback_path = path;
    fallback_path[1] = suffix;
    pq_setting_name setting;
    // Appending up to 255 characters then needs no allocation during the walk.
    setting.reserve(PQ_NAME_SIZE);

    module_flags flags{};
    update_entry(params, path, setting, flags, /*keep=*/false);
    log_result(log_line::first_pass, __func__, moduleName, setting.c_str());

    if (*suffix != '\0') {
        // The name starts over, so the caller receives the keys of the second pass only.
        setting.clear();
        update_entry(params, fallback_path, setting, flags, /*keep=*/true);
        log_result(log_line::fallback_pass, __func__, suffix, setting.c_str());
    }

    strncpy_s(name, PQ_NAME_SIZE, setting.c_str(), setting.size());
    return kSuccess;
} catch (const std::bad_alloc&) {
    return kFailure;
}

int32_t getPqSettingString(const char* src, char* dst) {
    if (src == nullptr || dst == nullptr || is_too_long(src)) {
        return kFailure;
    }
    // A source of 255 characters passes the check above but needs 256 bytes with its terminator,
    // so strcpy_s refuses it and empties `dst`.
    if (strcpy_s(dst, PQ_NAME_SIZE, src) != 0) {
        return refuse(log_line::copy_error, __func__);
    }
    return kSuccess;
}

int32_t GetAlgoPQSettingAwb(void* buffer, uint32_t size, void* params) {
    // memcpy_s could not catch this, because null plus the offset no longer compares as null. A
    // null or short `buffer` is left to it.
    if (params == nullptr) {
        return kFailure;
    }
    return memcpy_s(buffer, size, static_cast<const uint8_t*>(params) + kAwbOffset, kAwbSize);
}

uint32_t getAlgoPqSize(const char* /*uc*/, const char* /*name*/, const char* /*moduleName*/,
                       const std::string& algoName) {
    const auto entry = g_mapGetAlgoPQSize.find(algoName);
    return entry == g_mapGetAlgoPQSize.end() ? 0 : static_cast<uint32_t>(entry->second);
}

int32_t getAlgoPqSetting(const char* uc, char* name, const char* moduleName, void* buffer,
                         uint32_t size, const std::string& algoName) try {
    // The whole image is built in a temporary on the heap, and only the part asked for is copied
    // out.
    const auto image = std::make_shared<chromatix_params>();
    if (getPqSetting(uc, name, moduleName, image.get(), PQ_IMAGE_SIZE) != kSuccess) {
        return kFailure;
    }
    const auto entry = g_mapGetAlgoPQSetting.find(algoName);
    if (entry == g_mapGetAlgoPQSetting.end()) {
        return kSuccess;
    }
    const algo_extractor& extract = entry->second;
    // Calling an empty std::function throws std::bad_function_call, which the handler below does
    // not catch.
    if (!extract) {
        return refuse(log_line::empty_extractor, __func__);
    }
    return extract(buffer, size, image.get()) == 0 ? kSuccess : kFailure;
} catch (const std::bad_alloc&) {
    return kFailure;
}
