// Fails each allocation of a request in turn. A program of its own, as it replaces operator new.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "support/image.h"

namespace {

int live_blocks = 0;
int allocations_until_failure = -1;

}

// Kept out of line, or GCC takes the malloc and free within for mismatched with new and delete.
[[gnu::noinline]] void* operator new(size_t size) {
    const bool fail = allocations_until_failure >= 0 && allocations_until_failure-- == 0;
    void* block = fail ? nullptr : std::malloc(std::max<size_t>(size, 1));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++live_blocks;
    return block;
}

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept try {
    return operator new(size);
} catch (const std::bad_alloc&) {
    return nullptr;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    live_blocks -= block == nullptr ? 0 : 1;
    std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept {
    operator delete(block);
}

namespace pq::test {
namespace {

// Both are too long to be held inside a std::string.
constexpr const char* kUseCase =
    "capture_quad_realityothers_smoothgreenplant_airawhdrplitequardface";
constexpr const char* kModuleName = "a-long-name-for-the-rear-camera_k412";

// `request(name, image)` must fail cleanly until it is left all the memory it wants.
template <typename Request>
Image starve(Request request) {
    const Image blank{std::vector<uint8_t>(PQ_IMAGE_SIZE, 0xA5)};
    Image image = blank;
    for (int granted = 0;; ++granted) {
        char name[PQ_NAME_SIZE] = "";
        const int live_before = live_blocks;
        allocations_until_failure = granted;
        const int result = request(name, image.params());
        const bool starved = std::exchange(allocations_until_failure, -1) < 0;
        EXPECT_EQ(live_blocks, live_before) << granted;
        EXPECT_EQ(result, starved ? -1 : 0) << granted;
        if (!starved) {
            EXPECT_GT(granted, 0);
            EXPECT_EQ(name, setting_name(kUseCase));
            return image;
        }
        EXPECT_STREQ(name, "") << granted;
        EXPECT_TRUE(same_bytes(image, blank, kWholeImage)) << granted;
    }
}

TEST(OutOfMemory, GetPqSettingFailsCleanly) {
    const Image image = starve([](char* name, chromatix_params* params) {
        return getPqSetting(kUseCase, name, kModuleName, params, PQ_IMAGE_SIZE);
    });
    EXPECT_TRUE(same_bytes(image, tuned(kUseCase), kWholeImage));
}

TEST(OutOfMemory, GetAlgoPqSettingFailsCleanly) {
    const Image image = starve([](char* name, chromatix_params* params) {
        return getAlgoPqSetting(kUseCase, name, kModuleName, params->bytes + kAwbBlock.first,
                                kAwbBlock.size(), "awbAlgo");
    });
    EXPECT_TRUE(same_bytes(image, tuned(kUseCase), kAwbBlock));
}

}
}
