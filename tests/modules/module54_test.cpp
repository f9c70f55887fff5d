/*
 * Checks the colour tables of module 54: ten records that map a 17 x 17 x 17 grid of input colours
 * to output colours, with two packed words per point. point() turns grid coordinates into an
 * index, input() gives the colour that the index stands for, and output() unpacks what an image
 * stores there. The tests use them to prove which records are identities, to count distinct looks,
 * to pin single points, and to measure how far and how smoothly a look moves colours.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "support/image.h"

namespace pq::test {
namespace {

using Colour = std::array<int, 3>;

constexpr int kPoints = 17 * 17 * 17;
constexpr int kPairs = 1'050'036;

constexpr int record(int number) {
    // 4,913 points of two 4-byte words make 39,304 bytes.
    return 656'760 + 39'304 * number;
}

constexpr int point(int r, int g, int b) {
    return r + 17 * g + 289 * b;
}

// Undoes point() and scales the coordinates to 10-bit codes. Steps are 64 apart, so coordinate 16
// would give 1,024 and is held at 1,023. Index 35 is point(1, 2, 0) and gives {64, 128, 0}.
Colour input(int at) {
    return {std::min(at % 17 * 64, 1'023), std::min(at / 17 % 17 * 64, 1'023),
            std::min(at / 289 * 64, 1'023)};
}

// Bits 0 to 9 hold the first channel, 10 to 19 the second, and the third starts at bit 20. The
// third isn't masked, so a stray bit above 29 would make a comparison fail instead of being
// dropped.
Colour output(const Image& image, int number, int at, int word = 0) {
    const int packed = image.at(record(number) + 8 * at + 4 * word);
    return {packed & 1'023, packed >> 10 & 1'023, packed >> 20};
}

// A point is split when its two words hold different colours.
int split_points(const Image& image, int number) {
    int count = 0;
    for (int at = 0; at < kPoints; ++at) {
        count += output(image, number, at, 0) != output(image, number, at, 1) ? 1 : 0;
    }
    return count;
}

TEST(Module54, WithoutAUseCaseEveryRecordIsTheIdentity) {
    const Image image = tuned("video");
    for (int at = 0; at < kPoints; ++at) {
        // ASSERT ends the test at the first wrong point instead of reporting up to 4,913 of them.
        ASSERT_EQ(output(image, 0, at, 0), input(at)) << at;
        ASSERT_EQ(output(image, 0, at, 1), input(at)) << at;
    }
    // Compares nine records with the same stretch one record further on: 0 equals 1, 1 equals 2,
    // and so on up to 9. Since record 0 is the identity, all ten are.
    EXPECT_EQ(image.read(record(0), 9 * 2 * kPoints), image.read(record(1), 9 * 2 * kPoints));
    EXPECT_EQ(image.read(kPairs, 4), (Ints{50, 48, 25, 20}));
}

TEST(Module54, EachUseCaseHasSixLooksOfItsOwnBetweenIdentities) {
    const struct {
        const char* use_case;
        Ints pairs;
        Ints split_points;
    } cases[] = {
        {"preview", {50, 48, 25, 20}, {0, 4'855, 0, 0, 4'910, 0}},
        {"video_standardvideo", {70, 65, 70, 65}, {860, 2'244, 0, 0, 0, 0}},
        {"video_hdrvivid", {70, 65, 70, 65}, {4'911, 2'370, 0, 0, 0, 0}},
        {"video_standardvideo_thirdparty", {70, 65, 75, 70}, {4'911, 4'904, 0, 0, 4'911, 4'851}},
    };
    const Image identity = tuned("video");
    std::set<Ints> distinct{identity.read(record(0), 2 * kPoints)};
    for (int number = 0; number < 10; ++number) {
        distinct.insert(default_image().read(record(number), 2 * kPoints));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use_case);
        const Image image = tuned(c.use_case);
        EXPECT_TRUE(same_bytes(image, identity, {record(0), record(1)}));
        EXPECT_TRUE(same_bytes(image, identity, {record(7), kPairs}));
        EXPECT_EQ(image.read(kPairs, 4), c.pairs);
        for (int number = 1; number <= 6; ++number) {
            distinct.insert(image.read(record(number), 2 * kPoints));
            EXPECT_EQ(output(image, number, 0), (Colour{0, 0, 0}));
            EXPECT_EQ(split_points(image, number), c.split_points[number - 1]) << number;
        }
    }
    // One identity, ten default records and six looks for each of four use cases make 35. Two
    // equal records among them would leave the set smaller.
    EXPECT_EQ(distinct.size(), 1U + 10U + 24U);
    EXPECT_TRUE(same_module(tuned("preview"), tuned("capture"), 54));
}

TEST(Module54, CalibratedPointsHold) {
    const struct {
        const char* use_case;
        int record;
        int at;
        Colour first;
        Colour second;
    } cases[] = {
        {"preview", 4, point(2, 0, 0), {107, 6, 0}, {107, 6, 0}},
        {"preview", 5, point(16, 16, 16), {1'021, 1'021, 1'021}, {1'022, 1'022, 1'022}},
        {"video_standardvideo", 2, point(0, 16, 16), {730, 995, 1'022}, {80, 1'022, 1'021}},
        {"video_standardvideo", 3, point(9, 9, 9), {575, 575, 575}, {575, 575, 575}},
        {"video_hdrvivid", 3, point(8, 8, 8), {511, 510, 510}, {511, 510, 510}},
        {"video_standardvideo_thirdparty", 1, point(9, 9, 9), {571, 571, 571}, {572, 572, 572}},
        {"video_standardvideo_thirdparty", 2, point(1, 1, 1), {60, 60, 61}, {61, 61, 63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.use_case << ", record " << c.record);
        const Image image = tuned(c.use_case);
        EXPECT_EQ(output(image, c.record, c.at, 0), c.first);
        EXPECT_EQ(output(image, c.record, c.at, 1), c.second);
    }
}

TEST(Module54, LooksMoveColoursByTheirOwnAmountAndNeverFoldBack) {
    const struct {
        const char* use_case;
        int record;
        std::array<double, 3> mean_shift;
    } cases[] = {
        {"video_standardvideo", 2, {27.1, 8.2, 20.8}},
        {"video_hdrvivid", 4, {33.3, 15.2, 46.1}},
        {"video_standardvideo_thirdparty", 1, {34.2, 14.9, 43.3}},
    };
    constexpr std::array kStride{point(1, 0, 0), point(0, 1, 0), point(0, 0, 1)};
    for (const auto& c : cases) {
        const Image image = tuned(c.use_case);
        for (int channel = 0; channel < 3; ++channel) {
            SCOPED_TRACE(testing::Message() << c.use_case << ", channel " << channel);
            double shift = 0;
            int deepest_fall = 0;
            for (int at = 0; at < kPoints; ++at) {
                const int code = output(image, c.record, at)[channel];
                shift += std::abs(code - input(at)[channel]);
                // At coordinate 0 there is no lower neighbour on this axis, and stepping back
                // would reach a point of another row or leave the record. For index 17, point(0,
                // 1, 0), channel 0 is skipped and channel 1 looks back at index 0.
                if (input(at)[channel] > 0) {
                    const int before = output(image, c.record, at - kStride[channel])[channel];
                    deepest_fall = std::max(deepest_fall, before - code);
                }
            }
            EXPECT_NEAR(shift / kPoints, c.mean_shift[channel], 0.05);
            // The maximum starts at 0, so rises don't affect it; a drop of one code between
            // neighbours is still accepted.
            EXPECT_LE(deepest_fall, 1);
        }
    }
}

}
}
