/*
 * Checks how module 51 varies between still and video use cases. The 120-byte head is the same
 * within a family, while the 32 records of 700 bytes are tuned per variant; at() gives the address
 * of a field in a record. The tests count changed words against the default and between siblings,
 * and pin single fields, often by reading one field from successive records with a stride of
 * kStride.
 */
#include "support/image.h"

namespace pq::test {
namespace {

constexpr Range kHead{202'280, 202'400};
constexpr Range kRecords{202'400, 224'800};
constexpr int kStride = 700;

constexpr int at(int record, int offset) {
    return kRecords.first + kStride * record + offset;
}

const char* const kStandard = "video_standardvideo";
const char* const kStandardStagger = "video_standardvideo_stagger2exp";
const char* const kHdr = "video_hdrvivid";
const char* const kHdrStagger = "video_hdrvivid_stagger2exp";
const char* const kStandardIspnn = "video_standardvideo_standard_portrait_ispnn";
const char* const kVideo4kIspnn = "video_hdrvivid_stagger2exp_tripod_ispnn";
const char* const kHdrIspnn = "video_hdrvivid_standard_tripod_ispnn";

TEST(Module51, EachVariantHasItsFamilysHeadAndItsOwnRecords) {
    const Image still = tuned("preview");
    EXPECT_EQ(still.at<double>(202'296), 0.000212154769);
    EXPECT_EQ(still.read(202'392, 2), (Ints{8'500, 19}));
    const Image video = tuned(kStandard);
    EXPECT_EQ(video.at<double>(202'280), 7.24e-14);
    // For video, the head holds the same seven doubles twice, 56 bytes apart. They fill 112 bytes,
    // and the two words at 202,392 complete the 120.
    EXPECT_EQ(video.read<double>(202'280, 7), video.read<double>(202'336, 7));
    EXPECT_EQ(video.read(202'392, 2), (Ints{12'800, 32}));

    const struct {
        const char* use_case;
        // Refers to the still or video image above, so no image is copied and the family can be
        // recognised by its address.
        const Image& family;
        int changed_words;
        Ints levels_14_and_15;
    } cases[] = {
        {"preview", still, 974, {3'200, 3'600}},
        {"preview_thirdparty", still, 1'007, {3'200, 3'600}},
        {"capture", still, 1'216, {3'500, 5'000}},
        {kStandard, video, 1'576, {3'200, 4'000}},
        {kStandardStagger, video, 1'582, {3'200, 4'000}},
        {kHdr, video, 1'584, {3'200, 4'000}},
        {kHdrStagger, video, 1'585, {3'200, 4'000}},
        {kStandardIspnn, video, 1'448, {3'400, 4'200}},
        {kVideo4kIspnn, video, 1'448, {3'400, 4'200}},
        {kHdrIspnn, video, 1'450, {3'400, 4'200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use_case);
        const Image image = tuned(c.use_case);
        EXPECT_TRUE(same_bytes(image, c.family, kHead));
        EXPECT_EQ(count_differences(image, default_image(), kRecords), c.changed_words);
        EXPECT_EQ(image.read(at(14, 0), 2, kStride), c.levels_14_and_15);
        // Only video reaches the module's last word.
        EXPECT_EQ(image.at(at(31, 696)) != default_image().at(at(31, 696)), &c.family == &video);
    }
}

TEST(Module51, SiblingsStayAsCloseAsTheyAreTuned) {
    const struct {
        const char* a;
        const char* b;
        int words;
    } cases[] = {
        {"preview", "preview_thirdparty", 249},
        {kStandard, kStandardStagger, 29},
        {kHdr, kHdrStagger, 37},
        {kStandard, kHdr, 146},
        {kStandardStagger, kHdrStagger, 150},
        {kStandardIspnn, kVideo4kIspnn, 5},
        {kStandardIspnn, kHdrIspnn, 53},
        {kStandardIspnn, kStandard, 451},
        {kHdrIspnn, kHdr, 421},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count_differences(tuned(c.a), tuned(c.b), kRecords), c.words)
            << c.a << " and " << c.b;
    }
}

TEST(Module51, IspnnLeavesKeepTheirOddTriples) {
    const Image video4k = tuned(kVideo4kIspnn);
    EXPECT_EQ(video4k.read(at(7, 400), 3), (Ints{256, 2'560, 48}));
    EXPECT_EQ(video4k.read(at(17, 400), 3), (Ints{256, 2'560, 2'048}));
    // All three words differ from those of video4k in the same record, which accounts for three of
    // the five words that separate these two variants.
    EXPECT_EQ(tuned(kStandardIspnn).read(at(17, 400), 3), (Ints{192, 1'536, 1'024}));
    EXPECT_EQ(tuned(kHdrIspnn).read(at(8, 400), 3), (Ints{192, 1'536, 1'024}));
}

TEST(Module51, CaptureSharesPreviewsWord688ToTheLastRecord) {
    // Thirty-two reads, 700 bytes apart, take this word from every record, 0 to 31.
    const Ints words = tuned("capture").read(at(0, 688), 32, kStride);
    EXPECT_EQ(words, tuned("preview").read(at(0, 688), 32, kStride));
    EXPECT_EQ(words.front(), 220);
    EXPECT_EQ(words.back(), 255);
}

}
}
