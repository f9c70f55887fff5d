/*
 * Pins the bytes that module 14 holds for photo, video and HDR use cases. The tests compare images
 * with each other and with the default to show which ranges a use case changes, then check the
 * structure of the 372-byte records and a few exact values. The constants and record() supply the
 * byte addresses that the tests share.
 */
#include <set>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr Range kTwoAxisTables{274'412, 277'596}, kCoefficients{277'596, 279'420};
// The tuned rows of the two-axis tables, and the last grid: nine rows of ten int32.
constexpr Range kTunedRows{274'488, kTwoAxisTables.end};
constexpr int kLastGrid = 277'236;
// Row 8, column 9: 277,236 + 320 + 36 = 277,592, the last int32 before the tables end at 277,596.
// A Range leaves out its end, so {first, kLastWord} covers everything up to this word but not the
// word itself.
constexpr int kLastWord = kLastGrid + 40 * 8 + 36;

constexpr int record(int number) {
    return 229'140 + 372 * number;
}

TEST(Module14, EachUseCaseChangesItsOwnShareOfTheWords) {
    const Image preview = tuned("preview");
    const Image video = tuned("video_standardvideo");
    const Image hdr = tuned("video_hdrvivid");
    EXPECT_TRUE(same_module(preview, tuned("capture"), 14));
    EXPECT_EQ(count_differences(preview, default_image(), span_of(14)), 2'853);
    EXPECT_EQ(count_differences(video, default_image(), span_of(14)), 6'872);
    EXPECT_EQ(count_differences(hdr, default_image(), span_of(14)), 7'326);
    EXPECT_EQ(count_differences(hdr, video, span_of(14)), 1'664);

    // Within the records and tables, these two equal stretches leave only records 10 to 30 where
    // HDR can differ from standard video.
    EXPECT_TRUE(same_bytes(hdr, video, {record(0), record(10)}));
    EXPECT_TRUE(same_bytes(hdr, video, {record(31), kTwoAxisTables.end}));
    EXPECT_TRUE(same_bytes(preview, video, {kTwoAxisTables.first, kLastWord}));
    EXPECT_TRUE(same_bytes(preview, hdr, kCoefficients));
    EXPECT_TRUE(same_bytes(video, default_image(), kCoefficients));
}

TEST(Module14, LastGridKeepsColumnEightAndVideoStopsOneWordShort) {
    const Image preview = tuned("preview");
    const Image& base = default_image();
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const int at = kLastGrid + 40 * row;
        EXPECT_EQ(preview.read(at, 10), (Ints{-15, -15, -15, -15, -10, -5, 0, 0, 0, 0}));
        // Column 8 is already 0 in the default, so writing 0 there changes nothing, while column 9
        // goes from nonzero to 0 and counts as a change.
        EXPECT_EQ(base.at(at + 32), 0);
        EXPECT_NE(base.at(at + 36), 0);
    }
    // Every word that photo scenes write in these rows is a change: 1,852 bytes.
    EXPECT_EQ(count_differences(preview, base, kTunedRows), 1'852 / 4);

    for (const char* use_case : {"video_standardvideo", "video_hdrvivid"}) {
        SCOPED_TRACE(use_case);
        const Image video = tuned(use_case);
        EXPECT_TRUE(same_bytes(video, preview, {kTunedRows.first, kLastWord}));
        EXPECT_EQ(video.at(kLastWord), base.at(kLastWord));
        EXPECT_EQ(count_differences(video, base, kTunedRows), 1'852 / 4 - 1);
    }
}

TEST(Module14, MatricesAreDistinctKeepGreyAndComeFourTimes) {
    for (const char* use_case : {"preview", "video_standardvideo", "video_hdrvivid"}) {
        const Image image = tuned(use_case);
        std::set<Ints> distinct;
        for (int number = 0; number < 31; ++number) {
            SCOPED_TRACE(testing::Message() << use_case << ", record " << number);
            const Ints m = image.read(record(number), 18);
            distinct.insert(m);
            for (int i = 0; i < 9; i += 3) {
                // Two 3x3 matrices lie one after the other, and matching rows of the pair must add
                // up to 1,024. In the photo scenes, record 0 starts 1,391 - 1,212 + 87 = 266, so
                // the same row of the second matrix has to add 758.
                EXPECT_EQ(m[i] + m[i + 1] + m[i + 2] + m[i + 9] + m[i + 10] + m[i + 11], 1'024);
            }
            // Comparing 54 words with the 54 that start 18 words later proves four equal copies of
            // the 18 words, 288 bytes, in one step.
            EXPECT_EQ(image.read(record(number), 54), image.read(record(number) + 72, 54));
        }
        // The tuned records, the identity and the default of record 18.
        EXPECT_EQ(distinct.size(), 25U + 2U) << use_case;
    }
}

TEST(Module14, CalibratedValuesLandInPlace) {
    const Image image = tuned("capture");
    EXPECT_EQ(image.read(record(0), 3), (Ints{1'391, -1'212, 87}));
    EXPECT_EQ(image.read<int16_t>(record(9) + 288, 4), (Ints{518, 390, 749, 390}));
    EXPECT_EQ(image.read(record(4) + 304, 2, 16), (Ints{30'000, 1'000}));
    EXPECT_EQ(default_image().read(record(4) + 304, 2, 16), (Ints{1'000, 30'000}));
    // This row mixes tuned columns with default ones.
    EXPECT_EQ(image.read(276'876, 10),
              (Ints{5'000, 5'200, 4'900, 5'400, 5'500, 5'600, 5'700, 5'800, 6'000, 6'500}));
    EXPECT_EQ(image.read<float>(278'428, 3), (std::vector{0.133F, 0.152F, 0.204F}));
}

}
}
