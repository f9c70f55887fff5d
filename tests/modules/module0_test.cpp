/*
 * Pins the contents of module 0 by comparing images of different use cases with each other and
 * with the default image. Some pairs must agree byte for byte, while other use cases must differ
 * in an exact number of four-byte words. Single values are checked where a total alone would not
 * show which side a word came from. Every test makes its own images, so their order does not
 * matter.
 */
#include <algorithm>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr Range kModule = span_of(0);
constexpr int kGrid = 3'008'368;
// Eight rows of 14 four-byte cells: 8 * 56 = 448 bytes.
constexpr Range kGridBytes{kGrid, kGrid + 448};

TEST(Module0, TwinsHoldTheSameBytes) {
    EXPECT_TRUE(same_module(tuned("preview"), tuned("capture"), 0));
    EXPECT_TRUE(same_module(tuned("video_standardvideo"), tuned("video_hdrvivid"), 0));
    EXPECT_TRUE(same_module(tuned("video_standardvideo_stagger2exp"),
                            tuned("video_hdrvivid_stagger2exp"), 0));
}

TEST(Module0, StillVariantsChangeTheirOwnWordsOnly) {
    const struct {
        const char* use_case;
        int words_outside_grid;
    } cases[] = {
        {"preview", 149},
        {"preview_highres", 78},
        {"preview_standard_realityothers_moon", 78},
        {"preview_supernight", 172},
        {"preview_thirdparty_scan", 168},
        {"preview_stagger2exp", 211},
        {"capture_stagger2exp", 162},
    };
    for (const auto& [use_case, words] : cases) {
        const Image image = tuned(use_case);
        // The grid lies inside the module, so taking its count from the module's leaves the words
        // outside it.
        EXPECT_EQ(count_differences(image, default_image(), kModule) -
                      count_differences(image, default_image(), kGridBytes),
                  words)
            << use_case;
    }
}

// The high-resolution and moon scenes share one grid, the scan scene differs from it in 13 cells,
// and plain preview has a third that starts lower, at 75 instead of 80.
TEST(Module0, PreviewHasThreeGrids) {
    const Image highres = tuned("preview_highres");
    EXPECT_TRUE(same_bytes(highres, tuned("preview_standard_realityothers_moon"), kGridBytes));
    EXPECT_EQ(count_differences(highres, tuned("preview_thirdparty_scan"), kGridBytes), 13);
    EXPECT_EQ(highres.read(kGrid, 3), (Ints{80, 75, 68}));
    EXPECT_EQ(tuned("preview").read(kGrid, 3), (Ints{75, 70, 65}));
}

TEST(Module0, VideoModesStayCloseToTheirParent) {
    const Image parent = tuned("video_standardvideo");
    EXPECT_EQ(count_differences(tuned("video_standardvideo_aperture"), parent, kModule), 31);
    EXPECT_EQ(count_differences(tuned("video_standardvideo_stagger2exp"), parent, kModule), 41);
    EXPECT_EQ(count_differences(tuned("video_standardvideo_thirdparty"), parent, kModule), 18);
}

// A mode does not inherit these words from its parent: preview raises the one at 3,005,872 from 10
// to 26, but preview_highres has 10 again. Building a mode on top of its parent's block would
// break this.
TEST(Module0, ModeKeepsDefaultsThatItsParentChanges) {
    const struct {
        const char* parent;
        const char* mode;
        int offset;
        int parent_value;
        int default_value;
    } cases[] = {
        {"preview", "_highres", 3'005'872, 26, 10},
        {"preview", "_thirdparty_scan", 3'012'828, 5'000, 4'000},
        {"video_standardvideo", "_aperture", 3'008'692, 40, 42},
        {"video_standardvideo", "_stagger2exp", 3'013'564, 41'667, 50'000},
        {"video_standardvideo", "_thirdparty", 3'016'640, -10, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(tuned(c.parent).at(c.offset), c.parent_value);
        EXPECT_EQ(tuned(std::string(c.parent) + c.mode).at(c.offset), c.default_value);
        EXPECT_EQ(default_image().at(c.offset), c.default_value);
    }
}

TEST(Module0, EveryRowOfTheVideoGridFalls) {
    const Image image = tuned("video_standardvideo");
    for (int row = 0; row < 8; ++row) {
        const Ints cells = image.read(kGrid + 56 * row, 14);
        // Read backwards the cells must be in ascending order, so no cell exceeds the one before
        // it; equal neighbours pass.
        EXPECT_TRUE(std::is_sorted(cells.rbegin(), cells.rend())) << "row " << row;
    }
}

}
}
