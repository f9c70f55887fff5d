/*
 * Checks module 52, made of 77-word records, by comparing use cases with the default and with each
 * other. at() gives the address of a field in a record, and differing_words() counts changes over
 * the whole module. Several tests pair a read of chosen fields with such a count, so that a change
 * elsewhere shows up too.
 */
#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kStride = 308;

constexpr int at(int record, int offset) {
    return 3'104'996 + kStride * record + offset;
}

int differing_words(const Image& a, const Image& b) {
    return count_differences(a, b, span_of(52));
}

TEST(Module52, MfnrChangesOneWordOfTheFirst24Records) {
    const Image mfnr = tuned("capture_thirdparty_greaterthan2k_mfnr");
    EXPECT_EQ(mfnr.read(at(0, 120), 24, kStride), Ints(24, 1));
    // As many words as were just read. If none of them is 1 by default, nothing else in the module
    // has changed.
    EXPECT_EQ(differing_words(mfnr, default_image()), 24);
    EXPECT_TRUE(same_module(mfnr, tuned("capture_thirdparty_greaterthan2k_portrait3rd_mfnr"), 52));

    const Image plain = tuned("capture_thirdparty_greaterthan2k");
    EXPECT_EQ(plain.read(at(12, 120), 5, kStride), (Ints{9, 8, 8, 8, 10}));
}

TEST(Module52, PreviewMovesLevelsAndCurvesButNotTheCount) {
    const Image preview = tuned("preview");
    EXPECT_EQ(preview.at(span_of(52).first), 19);
    EXPECT_EQ(preview.read(at(7, 0), 3, kStride), (Ints{650, 800, 1'000}));
    EXPECT_EQ(preview.read(at(13, 156), 8), (Ints{209, 216, 222, 226, 233, 240, 247, 256}));
    EXPECT_EQ(differing_words(preview, default_image()), 858);
}

TEST(Module52, VideoVariantsStayAsCloseAsTheyAreTuned) {
    const Image standard = tuned("video_standardvideo");
    const Image stagger = tuned("video_standardvideo_stagger2exp");
    const Image hdr = tuned("video_hdrvivid");
    const Image ispnn = tuned("video_standardvideo_standard_video4k_ispnn");

    EXPECT_TRUE(same_module(hdr, tuned("video_hdrvivid_stagger2exp"), 52));
    EXPECT_TRUE(same_module(ispnn, tuned("video_hdrvivid_standard_tripod_ispnn"), 52));
    EXPECT_EQ(stagger.read(at(9, 188), 6, kStride), (Ints{56, 64, 74, 70, 64, 80}));
    // The six words just read, one from each of records 9 to 14, match the number of words that
    // differ in all.
    EXPECT_EQ(differing_words(standard, stagger), 6);
    EXPECT_EQ(differing_words(standard, hdr), 96);
    EXPECT_EQ(differing_words(standard, ispnn), 222);
    EXPECT_EQ(differing_words(ispnn, default_image()), 731);

    // The others start from ispnn's values, but must not keep its levels.
    EXPECT_EQ(ispnn.read(at(14, 0), 2, kStride), (Ints{3'400, 4'200}));
    EXPECT_EQ(hdr.read(at(14, 0), 2, kStride), (Ints{3'200, 4'000}));
}

}
}
