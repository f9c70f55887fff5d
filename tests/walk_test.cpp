// What no image shows: the flags, and the walk's own corner cases. Links the nodes directly.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <set>

#include "scenes/node.h"

namespace pq::wendimoor::zel::v415tqe {
namespace {

using Modules = std::set<int>;

class Walk : public testing::Test {
protected:
    // Runs a single node and turns the flags it set into module numbers. The flags are cleared
    // first, so claims from an earlier call in the same test do not leak in; the image and the
    // name do carry over.
    Modules claims_of(walk_step& node) {
        scene_path path{"key"};
        flags = {};
        node(image.get(), path, name, flags);
        Modules claimed;
        for (int module = 0; module < static_cast<int>(flags.size()); ++module) {
            if (flags[module]) {
                claimed.insert(module);
            }
        }
        return claimed;
    }

    std::unique_ptr<chromatix_params> image = std::make_unique<chromatix_params>();
    pq_setting_name name;
    module_flags flags{};
};

// Starts from modules 0 to 70, drops the 13 that no node tested below claims, then drops `more`.
// `all_but({44})` therefore leaves 57 modules.
Modules all_but(const Modules& more) {
    const Modules never_claimed{2, 7, 8, 9, 10, 11, 12, 18, 49, 58, 68, 69, 70};
    Modules rest;
    for (int module = 0; module <= 70; ++module) {
        if (!never_claimed.contains(module) && !more.contains(module)) {
            rest.insert(module);
        }
    }
    return rest;
}

TEST_F(Walk, BroadNodesAlsoClaimModulesThatTheyDoNotWrite) {
    EXPECT_EQ(claims_of(k412::update), all_but({6, 43, 44}));
    EXPECT_EQ(claims_of(k412::capture::update), all_but({44}));
    EXPECT_EQ(claims_of(k412::preview::update), all_but({44}));
    EXPECT_EQ(claims_of(k412::video::standardvideo::update), all_but({6, 43}));
    EXPECT_EQ(claims_of(k412::video::hdrvivid::update),
              all_but({3,  5,  6,  20, 21, 24, 25, 32, 33, 34, 35, 36, 39,
                       41, 42, 43, 45, 50, 53, 55, 56, 59, 60, 61, 63, 64}));
}

// The walk takes the first key whatever it is, follows k412 and capture, and stops at the unknown
// key, which stays in the path with everything after it.
TEST_F(Walk, KeepsTheImageAndTheDecidedModules) {
    scene_path path{"any", "k412", "capture", "nope", "standard"};
    flags.fill(true);
    update_entry(image.get(), path, name, flags, /*keep=*/true);
    EXPECT_EQ(name, "_any_k412_capture");
    EXPECT_EQ(path, (scene_path{"nope", "standard"}));
    // make_unique value-initialises both images, so equality means that the nodes wrote nothing,
    // with `keep` and every flag set.
    EXPECT_EQ(std::memcmp(image.get(), std::make_unique<chromatix_params>().get(), PQ_IMAGE_SIZE),
              0);
}

TEST_F(Walk, DoesNothingWithoutAnImage) {
    scene_path path{"pq", "k412", "capture"};
    update_entry(nullptr, path, name, flags, /*keep=*/false);
    EXPECT_EQ(name, "");
    EXPECT_EQ(flags, module_flags{});
}

// EXPECT_EXIT runs each call in a child process, so the abort does not end the test program. The
// first call passes a null function itself, the second a null one listed under the key "child".
TEST_F(Walk, AnEmptyFunctionEndsTheProcess) {
    scene_path path{"parent", "child"};
    const auto aborted = testing::KilledBySignal(SIGABRT);
    EXPECT_EXIT(inner_update(image.get(), path, name, flags, {}, nullptr), aborted, "");
    EXPECT_EXIT(inner_update(image.get(), path, name, flags, {{"child", nullptr}}, impl_diff),
                aborted, "");
}

}
}
