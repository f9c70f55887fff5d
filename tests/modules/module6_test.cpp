/*
 * Checks module 6, a run of large tables of bytes, 16-bit values and words followed by two lists
 * of curve records. Some tests count or rule out differences between tuned images and the default,
 * each area at the width of its elements. Others test the shape of the data: knots that ascend,
 * rows that fall and zeros behind the last record of a list.
 */
#include <algorithm>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kFirstList = 2'708'672;
// The first list has room for 200 records: 2'708'672 + 200 * 396 = 2'787'872. That is the count
// word of this second list, four bytes before its first record.
constexpr int kSecondList = 2'787'876;
// A record is four floats, three curves at 16, 140 and 264, and two floats at 388. A curve takes
// 124 bytes: a count, 15 places for knots and 15 for weights.
constexpr int kRecordSize = 396;
constexpr int kPairMap = 2'628'548;

TEST(Module6, PreviewEqualsCapture) {
    EXPECT_TRUE(same_module(tuned("preview"), tuned("capture"), 6));
}

TEST(Module6, VideoSharesAllButThreeLeadingFieldsAndEveryLargeTable) {
    const Image capture = tuned("capture");
    const Image video = tuned("video");
    EXPECT_EQ(count_differences(capture, video, {span_of(6).first, 2'697'676}), 3);
    EXPECT_TRUE(same_bytes(capture, video, {2'700'356, 2'708'036}));
    EXPECT_EQ(capture.read<uint16_t>(2'601'892, 4), (Ints{1'060, 1'100, 1'160, 1'050}));
    EXPECT_EQ(video.read<uint16_t>(2'601'892, 4), (Ints{1'060, 1'100, 1'270, 1'050}));
}

TEST(Module6, ApertureChangesOneTailOfVideo) {
    // The last two floats of record 1 in the second list.
    constexpr int kTail = kSecondList + kRecordSize + 388;
    const Image video = tuned("video");
    const Image aperture = tuned("video_standardvideo_aperture");
    EXPECT_EQ(count_differences(video, aperture, span_of(6)), 2);
    EXPECT_EQ(video.read<float>(kTail, 2), (Floats{0, 0.005F}));
    EXPECT_EQ(aperture.read<float>(kTail, 2), (Floats{0.06F, 0}));
}

TEST(Module6, VideoKeepsTheSignOfItsNegativeZeros) {
    const Image video = tuned("video");
    for (const int offset : {2'698'528, 2'698'576, 2'698'604, 2'698'644, 2'698'648}) {
        // Compared as floats, -0 equals 0 and a lost sign would pass, so the bits are read
        // instead.
        EXPECT_EQ(video.at<uint32_t>(offset), 0x8000'0000U) << offset;
    }
}

TEST(Module6, CurveRecordIsLaidOutAsCountKnotsAndWeights) {
    // Record 13 is the last of the 14 that capture counts.
    constexpr int kRecord = kFirstList + 13 * kRecordSize;
    const Image image = tuned("capture");
    EXPECT_EQ(image.read<float>(kRecord, 4), (Floats{-0.1F, 0.08F, 0.08F, 0.16F}));
    EXPECT_EQ(image.read(kRecord + 16, 3, 124), (Ints{12, 10, 5}));
    EXPECT_EQ(image.read<float>(kRecord + 268, 6), (Floats{30, 40, 60, 80, 100, 0}));
    EXPECT_EQ(image.read<float>(kRecord + 328, 6), (Floats{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(image.read<float>(kRecord + 388, 2), (Floats{0, 0.03F}));
}

void expect_list(const Image& image, int first, int room, int count) {
    EXPECT_EQ(image.at(first - 4), count);
    for (int k = 0; k < count; ++k) {
        for (const int curve : {16, 140, 264}) {
            const int at = first + k * kRecordSize + curve;
            // The curve's own count says how many knots to read. The lower bound of five matters
            // because an empty list would pass as sorted.
            const Floats knots = image.read<float>(at + 4, image.at(at));
            EXPECT_TRUE(knots.size() >= 5 && std::is_sorted(knots.begin(), knots.end())) << at;
        }
    }
    // Capture fills 17 of the 29 places in the second list, so 12 * 99 = 1'188 words must be zero,
    // although the default has records there. A full list leaves no words to compare.
    const int spare_words = (room - count) * kRecordSize / 4;
    EXPECT_EQ(image.read(first + count * kRecordSize, spare_words), Ints(spare_words));
}

TEST(Module6, ListsHoldAscendingCurvesUpToTheirCountAndZerosAfterIt) {
    const struct {
        Image image;
        int first_count;
        int second_count;
    } cases[] = {{default_image(), 13, 29}, {tuned("capture"), 14, 17}, {tuned("video"), 16, 5}};
    for (const auto& each : cases) {
        expect_list(each.image, kFirstList, 200, each.first_count);
        expect_list(each.image, kSecondList, 29, each.second_count);
    }
}

TEST(Module6, CaptureChangesTheExpectedShareOfEachArea) {
    const struct {
        Range range;
        int width;
        int changed;
    } areas[] = {
        {{2'563'288, 2'563'388}, 2, 22},
        {{2'568'190, 2'568'344}, 2, 72},
        {{2'568'344, 2'601'864}, 4, 7'535},
        {{2'610'356, 2'628'500}, 1, 4'297 + 4'226 + 4'131 + 2'413},
        {{kPairMap, 2'646'692}, 2, 8'949},
        {{2'646'692, 2'675'492}, 2, 12'572},
        {{2'675'492, 2'700'356}, 4, 24},
        {{2'700'356, 2'708'036}, 4, 2 * 912},
        {{kFirstList, kSecondList - 4}, 4, 39},
        {{kSecondList - 4, span_of(6).end}, 4, 927},
    };
    const Image image = tuned("capture");
    for (const auto& area : areas) {
        // The result counts elements of the given width, so the numbers of different areas are not
        // in one unit.
        EXPECT_EQ(count_differences(image, default_image(), area.range, area.width), area.changed)
            << area.range.first;
    }
}

TEST(Module6, BothMembersOfThePairMapFallAlongEveryRow) {
    const Image image = tuned("capture");
    for (int row = 0; row < 42; ++row) {
        // A row is 108 pairs of 4 bytes, 432 in all. The stride of 4 follows one member through
        // the row, and the second member starts 2 bytes in and is signed.
        const Ints first = image.read<uint16_t>(kPairMap + 432 * row, 108, 4);
        const Ints second = image.read<int16_t>(kPairMap + 432 * row + 2, 108, 4);
        EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend())) << row;
        EXPECT_TRUE(std::is_sorted(second.rbegin(), second.rend())) << row;
    }
}

}
}
