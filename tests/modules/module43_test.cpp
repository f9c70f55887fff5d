/*
 * Checks the 45 grids of 31 by 41 cells and the 45 nine-word descriptors of module 43 for still
 * and video use cases. grid() and descriptor() return byte addresses, so a cell index must be
 * multiplied by 4 before it is added. The tests compare scenes, then look at the grids' centres,
 * the lowest cell of a row and the descriptors' weights.
 */
#include <algorithm>
#include <set>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kCells = 31 * 41;
constexpr int kCentre = 15 * 41 + 20;

constexpr int grid(int number) {
    return 1'552'196 + 4 * kCells * number;
}

constexpr int descriptor(int number) {
    return 1'796'748 + 36 * number;
}

TEST(Module43, PreviewEqualsCaptureAndVideoDiffersInFourteenWords) {
    const Image capture = tuned("capture");
    const Image video = tuned("video");
    EXPECT_TRUE(same_module(tuned("preview"), capture, 43));
    EXPECT_EQ(count_differences(capture, video, span_of(43)), 14);
    EXPECT_EQ(capture.read(descriptor(29), 9), (Ints{490, 725, 90, 350, 3, 5, 120, 80, 0}));
    EXPECT_EQ(video.read(descriptor(29), 9), (Ints{490, 725, 90, 350, 12, 5, 120, 80, 0}));
}

TEST(Module43, GridsAreDistinctAndUnityAtTheCentre) {
    const Image image = tuned("capture");
    std::set<Ints> grids;
    for (int g = 0; g < 45; ++g) {
        grids.insert(image.read(grid(g), kCells));
        // Grids 16 to 31 hold floats, with unity at 1; the others hold integers, with unity at
        // 1,024.
        if (g >= 16 && g < 32) {
            EXPECT_NEAR(image.at<float>(grid(g) + 4 * kCentre), 1, 0.01) << g;
        } else {
            EXPECT_NEAR(image.at(grid(g) + 4 * kCentre), 1'024, 1) << g;
        }
        EXPECT_GE(count_differences(image, default_image(), {grid(g), grid(g + 1)}), 1'234) << g;
    }
    EXPECT_EQ(grids.size(), 45U);
    EXPECT_EQ(image.at(grid(0)), 6'399);
}

TEST(Module43, SteepGridsAreLowestInTheMiddleOfEveryRow) {
    const Image image = tuned("capture");
    // Grids 0 to 15 lie end to end, so 496 consecutive rows cover all of them.
    for (int row = 0; row < 16 * 31; ++row) {
        const Ints gains = image.read(grid(0) + 4 * 41 * row, 41);
        // min_element returns the first of equal minima, so no column before 20 may even tie with
        // it.
        EXPECT_EQ(std::min_element(gains.begin(), gains.end()) - gains.begin(), 20) << row;
    }
}

TEST(Module43, ScenesChangeOnlyPartOfTheDescriptorsAndLeaveWholeWeights) {
    const Range descriptors{descriptor(0), descriptor(45)};
    const Image video = tuned("video");
    EXPECT_EQ(count_differences(tuned("capture"), default_image(), descriptors), 177);
    EXPECT_EQ(count_differences(video, default_image(), descriptors), 174);
    for (int k = 0; k < 45; ++k) {
        // Words 6 to 8, for instance 120 + 80 + 0 = 200 in descriptor 29.
        const Ints weights = video.read(descriptor(k) + 24, 3);
        EXPECT_EQ(weights[0] + weights[1] + weights[2], k < 44 ? 200 : 0) << k;
    }
}

}
}
