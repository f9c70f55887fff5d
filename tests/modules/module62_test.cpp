/*
 * Checks the bytes that tuning gives module 62: 32 records of 652 bytes, from which the tests read
 * words, 16-bit values and single bytes. Images from tuned() are compared with each other, with
 * default_image() and with literal numbers, and a last sweep over all records tests two runs of
 * bytes for order.
 */
#include <algorithm>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kStride = 652;

constexpr int at(int record, int offset) {
    return 2'983'068 + kStride * record + offset;
}

const char* const kVideo = "video_standardvideo";
const char* const kIspnn = "video_standardvideo_standard_video4k_ispnn";

TEST(Module62, VideoWithoutIspnnHasOneVariant) {
    const Image video = tuned(kVideo);
    for (const char* use_case :
         {"video_standardvideo_stagger2exp", "video_hdrvivid", "video_hdrvivid_stagger2exp"}) {
        EXPECT_TRUE(same_module(video, tuned(use_case), 62)) << use_case;
    }
    EXPECT_EQ(video.at(span_of(62).first), 32);
    // The stride picks the same word out of all 32 records.
    EXPECT_EQ(video.read(at(0, 588), 32, kStride), Ints(32, 4'095));
    EXPECT_EQ(video.read<uint8_t>(at(0, 52), 10), (Ints{64, 48, 32, 16, 8, 4, 2, 1, 0, 0}));
    EXPECT_EQ(video.read<int16_t>(at(18, 72), 3, kStride), Ints(3, 30));
}

TEST(Module62, IspnnLeavesTheRecordsAfter16Alone) {
    const Image ispnn = tuned(kIspnn);
    EXPECT_TRUE(same_bytes(ispnn, default_image(), {at(17, 0), span_of(62).end}));
    EXPECT_EQ(ispnn.read(at(15, 628), 2), (Ints{3'072, 2'000}));
    EXPECT_EQ(count_differences(ispnn, default_image(), span_of(62)), 257);
    EXPECT_EQ(count_differences(ispnn, tuned(kVideo), span_of(62)), 528);
}

TEST(Module62, PreviewWritesNarrowFieldsAtTheirOwnWidth) {
    const Image preview = tuned("preview");
    EXPECT_EQ(preview.read<uint8_t>(at(19, 57), 7), (Ints{48, 24, 16, 8, 4, 2, 1}));
    EXPECT_EQ(preview.read<uint8_t>(at(8, 408), 4), (Ints{16, 0, 24, 0}));
    // Records 21 to 31 are eleven, at six changed words a record.
    EXPECT_EQ(count_differences(preview, default_image(), {at(21, 0), span_of(62).end}), 11 * 6);
}

TEST(Module62, FalloffsNeverRise) {
    for (const char* use_case : {"capture", "preview", kVideo, kIspnn}) {
        const Image image = tuned(use_case);
        for (int record = 0; record < 32; ++record) {
            for (const int offset : {52, 364}) {
                // Read backwards, the 17 bytes must be sorted upwards. Equal neighbours pass, so
                // 2, 1, 0, 0 is accepted and 1, 2 is not.
                const Ints falloff = image.read<uint8_t>(at(record, offset), 17);
                EXPECT_TRUE(std::is_sorted(falloff.rbegin(), falloff.rend()))
                    << use_case << ", record " << record << ", +" << offset;
            }
        }
    }
}

}
}
