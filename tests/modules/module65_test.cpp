/*
 * Checks the bytes that tuning gives module 65: a word with the number of records in use, then 32
 * records of 2'432 bytes that mix words, one double and twelve single bytes. The tests build
 * images by use case with tuned(), find their way with field() and compare with default_image(),
 * with another variant or with literal numbers. Totals of changed bytes or words guard the whole
 * module, while the reads at single offsets pin down where a variant departs.
 */
#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kInUse = 124'448;
constexpr int kStride = 2'432;
constexpr const char* kLandscape = "capture_standard_realityothers_landscape_airawhdrp";

// 124'456, 2'432 and 104 are all multiples of eight, so the double at byte 104 has an offset
// divisible by eight in every record.
constexpr int field(int record, int offset) {
    return 124'456 + record * kStride + offset;
}

// The size of all elements of a record that differ from the default: words, but for one double
// and twelve single bytes.
int changed_bytes(const Image& image, int record) {
    const auto changed = [&](int first, int end, int width) {
        // The count times the width gives bytes: one changed word, the double and three single
        // bytes make 4 + 8 + 3 = 15. Taking the single bytes as words would count one changed byte
        // as four.
        return width * count_differences(image, default_image(),
                                         {field(record, first), field(record, end)}, width);
    };
    return changed(0, 104, 4) + changed(104, 112, 8) + changed(112, 120, 4) + changed(120, 132, 1) +
           changed(132, kStride, 4);
}

TEST(Module65, EachSceneSetsItsRecordCountAndChangesItsShareOfBytes) {
    struct Case {
        const char* use_case;
        int in_use;
        int changed;
    };
    for (const auto& [use_case, in_use, changed] : {
             Case{"preview", 19, 6'995},
             Case{"capture", 19, 9'544},
             Case{kLandscape, 19, 14'668},
             Case{"video_standardvideo", 32, 4'704},
             Case{"video_hdrvivid", 32, 4'712},
             Case{"video_standardvideo_standard_video4k_ispnn", 32, 4'244},
         }) {
        const Image image = tuned(use_case);
        int total = 0;
        // The sum runs over all 32 records even where 19 are in use, so a change behind the last
        // used record shows as well.
        for (int record = 0; record < 32; ++record) {
            total += changed_bytes(image, record);
        }
        EXPECT_EQ(image.at(kInUse), in_use) << use_case;
        EXPECT_EQ(total, changed) << use_case;
    }
}

TEST(Module65, OnlyPreviewAndPlainCaptureUseTheStillLevels) {
    // Takes the first word of records 12 to 19.
    const auto levels = [](const Image& image) { return image.read(field(12, 0), 8, kStride); };
    const Ints still{2'200, 2'800, 3'200, 3'600, 4'800, 5'600, 6'400, 8'000};
    EXPECT_EQ(levels(tuned("preview")), still);
    EXPECT_EQ(levels(tuned("capture")), still);
    EXPECT_EQ(levels(tuned("capture_professional")), levels(default_image()));
    EXPECT_EQ(levels(tuned(kLandscape)),
              (Ints{2'400, 3'200, 4'000, 4'800, 6'400, 8'000, 12'800, 12'800}));
}

TEST(Module65, HeadsKeepTheirDoubleAndTheirBytes) {
    EXPECT_EQ(tuned("capture").read<double>(field(12, 104), 5, kStride),
              (std::vector{17.0, 18.0, 19.0, 19.0, 20.0}));
    EXPECT_EQ(tuned("capture_professional").read<double>(field(12, 104), 3, kStride),
              (std::vector{17.0, 15.0, 15.0}));
    EXPECT_EQ(tuned(kLandscape).read<uint8_t>(field(14, 120), 12),
              (Ints{10, 44, 17, 18, 19, 20, 7, 12, 16, 19, 20, 0}));
}

TEST(Module65, ProfessionalCaptureRetunesTheTriplesOfRecords0To17) {
    const Image image = tuned("capture_professional");
    for (int record = 0; record <= 18; ++record) {
        const Ints triples = image.read(field(record, 1'620), 18);
        // Equality is expected for record 18 alone. Records 0 to 17 must differ from the default,
        // so the loop also proves where the retuning stops.
        EXPECT_EQ(triples == default_image().read(field(record, 1'620), 18), record == 18)
            << record;
        // The same 18 words stand a second time, 244 bytes further on.
        EXPECT_EQ(image.read(field(record, 1'864), 18), triples) << record;
    }
    EXPECT_EQ(image.read(field(8, 1'620), 18), tuned(kLandscape).read(field(8, 1'620), 18));
    EXPECT_EQ(image.read(field(16, 1'620), 18), Ints(18, 63));
}

TEST(Module65, LandscapeRecordsShareOneBodyOfEqualGroups) {
    const Image image = tuned(kLandscape);
    for (int record = 4; record <= 19; ++record) {
        // The 438 words cover bytes 672 to 2'423 of a record.
        EXPECT_EQ(image.read(field(record, 672), 438), image.read(field(3, 672), 438)) << record;
    }
    // The two windows overlap and lie 136 bytes, or 34 words, apart. Their equality makes each
    // group equal to the next, so six equal groups fill bytes 804 to 1'619.
    EXPECT_EQ(image.read(field(3, 804), 5 * 34), image.read(field(3, 940), 5 * 34));
    EXPECT_EQ(image.read(field(19, 1'940), 7, 24), (Ints{344, 312, 278, 326, 250, 162, 178}));
    EXPECT_TRUE(same_bytes(image, default_image(), {field(19, 2'408), field(32, 0)}));
}

TEST(Module65, QuardLeavesKeepOneFlagThatTheOthersClear) {
    const Image plain = tuned(kLandscape);
    const Image quard = tuned(std::string(kLandscape) + "quard");
    // Record 7 has the flag in both images, which leaves seven records that differ. The total of 7
    // below shows that the flags are the whole difference.
    EXPECT_EQ(plain.read(field(0, 668), 8, kStride), (Ints{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(quard.read(field(0, 668), 8, kStride), Ints(8, 1));
    EXPECT_EQ(count_differences(plain, quard, span_of(65)), 7);
}

TEST(Module65, VideoRestartsItsLevelsExceptInTheIspnnLeaves) {
    const Image hdr = tuned("video_hdrvivid");
    const Image ispnn = tuned("video_hdrvivid_standard_tripod_ispnn");
    // Record 20 reaches 12'800, and record 21 starts again from 50.
    EXPECT_EQ(hdr.read(field(20, 0), 5, kStride), (Ints{12'800, 50, 1'280, 2'560, 12'800}));
    EXPECT_TRUE(same_bytes(ispnn, default_image(), {field(18, 28), field(32, 0)}));
    EXPECT_EQ(count_differences(hdr, ispnn, span_of(65)), 435);
}

TEST(Module65, StandardVideoDiffersFromHdrInOneBlockOfTwoRecords) {
    const Image hdr = tuned("video_hdrvivid");
    const Image standard = tuned("video_standardvideo");
    EXPECT_TRUE(same_module(hdr, tuned("video_standardvideo_stagger2exp"), 65));
    // Four words are two in each of two records. The pairs below are taken from record 5 of one
    // image and record 6 of the other.
    EXPECT_EQ(count_differences(hdr, standard, span_of(65)), 4);
    EXPECT_EQ(hdr.read(field(5, 1'692), 2), (Ints{16, 32}));
    EXPECT_EQ(standard.read(field(6, 1'692), 2), (Ints{0, 4'095}));
}

}
}
