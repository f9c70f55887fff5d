// The whole scene graph, through the built library.
#include "support/graph.h"

#include <algorithm>
#include <map>
#include <set>

#include "support/image.h"

namespace pq::test {
namespace {

// What each node's own use case gives in the modules that the node writes.
class Blocks {
public:
    void apply(const Node& node, Image& image) {
        if (node.writes.empty()) {
            return;
        }
        auto& modules = blocks_[&node];
        if (modules.empty()) {
            const Image own = tuned(node.use_case);
            for (const int module : node.writes) {
                const auto [first, end] = span_of(module);
                modules[first].assign(own.bytes.begin() + first, own.bytes.begin() + end);
            }
        }
        for (const auto& [first, bytes] : modules) {
            std::copy(bytes.begin(), bytes.end(), image.bytes.begin() + first);
        }
    }

private:
    std::map<const Node*, std::map<int, std::vector<uint8_t>>> blocks_;
};

TEST(Graph, HasTheKnownSize) {
    size_t registrations = 1;  // the root's
    for (const Node* node : all_nodes()) {
        registrations += node->children.size();
    }
    EXPECT_EQ(all_nodes().size() + 1, 179U);
    EXPECT_EQ(registrations, 824U);
    EXPECT_EQ(all_walks().size(), 6'758U);
}

// The sweep below cannot tell a block from one that is missing, so this does.
TEST(Graph, EveryWriterLeavesItsMark) {
    for (const Node* node : all_nodes()) {
        const Image image = tuned(node->use_case);
        for (const int module : node->writes) {
            EXPECT_FALSE(same_module(image, default_image(), module)) << node->use_case;
        }
    }
}

constexpr size_t kShards = 8;
class Sweep : public testing::TestWithParam<size_t> {};
INSTANTIATE_TEST_SUITE_P(Graph, Sweep, testing::Range<size_t>(0, kShards));

// Every use case, directly and through the fallback pass: the name is complete, each module comes
// whole from its deepest writer, all else is the default, and nothing of the old buffer survives.
TEST_P(Sweep, DeepestSceneDecidesEachModule) {
    Blocks blocks;
    Image expected;
    Image image = default_image();
    for (size_t i = GetParam(); i < all_walks().size(); i += kShards) {
        const Walk& walk = all_walks()[i];
        expected = default_image();
        for (const Node* node : walk.nodes) {
            blocks.apply(*node, expected);
        }
        for (const char* module_name : {"k412", "rear_k412"}) {
            std::memset(image.params(), static_cast<int>(i % 255 + 1), PQ_IMAGE_SIZE);
            char name[PQ_NAME_SIZE] = "";
            ASSERT_EQ(getPqSetting(walk.use_case.c_str(), name, module_name, image.params(),
                                   PQ_IMAGE_SIZE),
                      0);
            ASSERT_EQ(name, setting_name(walk.use_case));
            ASSERT_TRUE(same_bytes(image, expected, kWholeImage)) << name << ", " << module_name;
        }
    }
}

// At each node, every key of the graph that is not the node's own child ends the walk.
TEST_P(Sweep, NoNodeAcceptsAForeignKey) {
    std::set<std::string> keys{"k412", "pq"};
    for (const Node* node : all_nodes()) {
        keys.insert(node->key());
    }
    Image image = default_image();
    for (size_t i = GetParam(); i < all_nodes().size(); i += kShards) {
        const Node& node = *all_nodes()[i];
        std::set<std::string> foreign = keys;
        for (const Node* child : node.children) {
            foreign.erase(child->key());
        }
        for (const std::string& key : foreign) {
            char name[PQ_NAME_SIZE] = "";
            ASSERT_EQ(getPqSetting(extended(node.use_case, key).c_str(), name, "k412",
                                   image.params(), PQ_IMAGE_SIZE),
                      0);
            ASSERT_EQ(name, setting_name(node.use_case)) << key;
        }
    }
}

TEST(Graph, AnUnknownKeyGivesTheLastKnownScene) {
    const std::pair<const char*, std::string> cases[] = {
        {"captur", ""},
        {"_preview", ""},
        {"preview_", "preview"},
        {"preview__standard", "preview"},
        {"preview_standard_Xothers_food", "preview_standard"},
        {"capture_quad_xothers_smoothfood2_airawzoom", "capture_quad_xothers"},
        {"capture_thirdparty_mfnr_greaterthan2k", "capture_thirdparty"},
        {"video_hdrvivid_standard_smooth4k_x_y", "video_hdrvivid_standard_smooth4k"},
    };
    Image image = default_image();
    for (const auto& [use_case, known] : cases) {
        char name[PQ_NAME_SIZE] = "";
        ASSERT_EQ(getPqSetting(use_case, name, "k412", image.params(), PQ_IMAGE_SIZE), 0);
        EXPECT_EQ(name, setting_name(known));
        EXPECT_TRUE(same_bytes(image, tuned(known), kWholeImage)) << use_case;
    }
}

}
}
