/*
 * Checks the records of module 19: the word at kInUse gives the number in use, and records of 160
 * bytes follow right after it. field() turns a record number and a byte offset into an address,
 * and a read with a stride of kStride collects one field from successive records. The tests cover
 * the count, the amount of change, the chain of bands and the fields in which scenes differ.
 */
#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kInUse = 1'525'116;
constexpr int kStride = 160;

constexpr int field(int record, int offset) {
    return 1'525'120 + record * kStride + offset;
}

TEST(Module19, EachSceneSetsItsRecordCountAndChangesItsShareOfWords) {
    struct Case {
        const char* use_case;
        int in_use;
        int changed;
    };
    // The elements spell out Case because auto can't deduce a type from bare braces.
    for (const auto& [use_case, in_use, changed] : {
             Case{"preview", 19, 445},
             Case{"capture", 18, 392},
             Case{"video_standardvideo", 32, 485},
             Case{"video_hdrvivid", 32, 485},
             Case{"video_standardvideo_standard_video4k_ispnn", 32, 451},
         }) {
        const Image image = tuned(use_case);
        EXPECT_EQ(image.at(kInUse), in_use) << use_case;
        EXPECT_EQ(count_differences(image, default_image(), span_of(19)), changed) << use_case;
    }
}

TEST(Module19, BandsInUseCoverAllLevelsWithoutGaps) {
    for (const char* use_case : {"preview", "capture", "capture_professional"}) {
        const Image image = tuned(use_case);
        const int last = image.at(kInUse) - 1;
        EXPECT_EQ(image.at(field(0, 4)), 50) << use_case;
        // Word 2 of a record must equal word 1 of the next. With 19 records in use, last is 18, so
        // records 0 to 17 are compared with records 1 to 18.
        EXPECT_EQ(image.read(field(0, 8), last, kStride), image.read(field(1, 4), last, kStride))
            << use_case;
        EXPECT_EQ(image.at(field(last, 8)), 12'800) << use_case;
    }
    EXPECT_EQ(default_image().read(field(15, 4), 2), (Ints{4'250, 5'700}));
}

TEST(Module19, ProfessionalCaptureShowsNothingOfPlainCapture) {
    const Image image = tuned("capture_professional");
    EXPECT_EQ(image.read(field(7, 0), 20),
              (Ints{0,   1'000, 1'200, 500, 30, 120, 130, 220, 230, 240,
                    180, 180,   100,   100, 60, 60,  30,  30,  100, 8}));
    EXPECT_EQ(image.read(field(7, 100), 15),
              (Ints{20, 20, 100, 0, 0, 64, 32, 64, 64, 64, 64, 64, 64, 64, 64}));
    EXPECT_TRUE(same_bytes(image, default_image(), {field(18, 0), field(32, 0)}));
}

TEST(Module19, VideoScenesDifferInOnlyTwoFields) {
    const Image hdr = tuned("video_hdrvivid");
    EXPECT_TRUE(same_module(hdr, tuned("video_standardvideo_stagger2exp"), 19));
    // Record 1 has three words left from offset 148, so the fourth value, 1, is word 0 of record
    // 2.
    EXPECT_EQ(hdr.read(field(1, 148), 4), (Ints{320, 0, 0, 1}));

    const Image standard = tuned("video_standardvideo");
    EXPECT_EQ(count_differences(hdr, standard, span_of(19)), 6);
    EXPECT_EQ(standard.read(field(10, 104), 5, kStride), (Ints{14, 12, 12, 12, 14}));

    const Image ispnn = tuned("video_hdrvivid_standard_tripod_ispnn");
    EXPECT_EQ(count_differences(hdr, ispnn, span_of(19)), 34);
    EXPECT_EQ(hdr.read(field(16, 128), 2), (Ints{100, 32}));
    EXPECT_EQ(ispnn.read(field(16, 128), 2), (Ints{64, 64}));
}

}
}
