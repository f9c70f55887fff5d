/*
 * Checks the bytes that tuning gives module 57, which the tests read as a count word, 32 records
 * of 808 bytes and a tail of ten rows of 76 bytes. Every test builds images by use case through
 * tuned() and holds them against default_image(), against each other or against literal numbers.
 * Positions are byte offsets into the whole image, which at() derives from a record number and an
 * offset within the record. Ranges stop short of their end.
 */
#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kModule = 57;
constexpr int kCountWord = 449'408;
constexpr int kStride = 808;
// The matrix fills bytes 184 to 375 of a record, 48 words, so its last entry is the word at 372.
constexpr int kMatrix = 184;
constexpr int kTailRows = 475'276;
// A row is one leading word and 18 values: 4 + 18 * 4 = 76.
constexpr int kTailStride = 76;

// Record 0 begins right after the count word. at(1, 0) is 450'220, and at(32, 0) is 475'268, where
// the last record ends, so it can close a range.
constexpr int at(int record, int offset) {
    return 449'412 + kStride * record + offset;
}

Image leaf(const std::string& key) {
    return tuned("capture_standard_realityothers_landscape_" + key);
}

int words_apart(const Image& a, const Image& b) {
    return count_differences(a, b, span_of(kModule));
}

// For each of records 0 to 19, how many words differ from the default.
Ints changes_by_record(const Image& image) {
    // Parentheses make twenty zeros; braces would make one element of value 20.
    Ints counts(20);
    for (int record = 0; record < 20; ++record) {
        counts[record] =
            count_differences(image, default_image(), {at(record, 0), at(record + 1, 0)});
    }
    return counts;
}

// A slip in the default shows in these totals as surely as one in the variant.
TEST(Module57, EachVariantChangesItsNumberOfWords) {
    const std::string landscape = "capture_standard_realityothers_landscape_";
    const std::vector<std::pair<std::string, int>> cases{
        {"capture", 1'301},
        {"capture_highres", 876},
        {"capture_professional", 1'189},
        {landscape + "airawhdrp", 2'468},
        {landscape + "airawhdrpface", 3'088},
        {landscape + "airawhdrpquard", 2'508},
        {landscape + "airawhdrpquardface", 3'148},
        {landscape + "airawzoom", 3'108},
        {landscape + "airawzoomface", 3'148},
        {landscape + "airawpsfface", 960},
        {"video_standardvideo", 1'787},
        {"video_standardvideo_standard_tripod_ispnn", 1'796},
    };
    for (const auto& [use_case, words] : cases) {
        // A mismatch does not stop the loop, so the printed use case is needed to tell which rows
        // failed.
        EXPECT_EQ(words_apart(tuned(use_case), default_image()), words) << use_case;
    }
}

TEST(Module57, TwinNodesAgree) {
    // The list holds C strings. Turning each into a std::string is what lets it be appended to a
    // literal below, as two pointers cannot be added.
    for (const std::string suffix : {"", "face", "quard", "quardface"}) {
        EXPECT_TRUE(
            same_module(leaf("airawhdrp" + suffix), leaf("airawhdrplite" + suffix), kModule))
            << suffix;
    }
    const std::vector<std::pair<std::string, std::string>> twins{
        {"capture_highres", "capture_quad"},
        {"video_standardvideo", "video_hdrvivid"},
        {"video_standardvideo", "video_standardvideo_stagger2exp"},
        {"video_standardvideo", "video_hdrvivid_stagger2exp"},
        {"video_standardvideo_standard_tripod_ispnn",
         "video_standardvideo_standard_portrait_ispnn"},
        {"video_standardvideo_standard_tripod_ispnn", "video_hdrvivid_standard_tripod_ispnn"},
    };
    for (const auto& [one, other] : twins) {
        EXPECT_TRUE(same_module(tuned(one), tuned(other), kModule)) << other;
    }
}

TEST(Module57, LandscapeLeavesDifferOnlyInTheMatrix) {
    struct Case {
        const char* key;
        Ints last_entry;  // in records 3, 4, 14, 17 and 20
    };
    // All leaves are held against this one, so leaves that match it outside the matrix also match
    // each other there.
    const Image reference = leaf("airawhdrp");
    for (const Case& c : {
             Case{"airawhdrp", {6, 8, 10, 6, 6}},
             Case{"airawhdrpface", {4, 4, 6, 8, 4}},
             Case{"airawhdrpquard", {30, 21, 21, 21, 3}},
             Case{"airawhdrpquardface", {15, 15, 15, 15, 3}},
             Case{"airawzoom", {4, 4, 4, 4, 4}},
             Case{"airawzoomface", {1, 1, 1, 1, 1}},
         }) {
        SCOPED_TRACE(c.key);
        const Image image = leaf(c.key);
        Ints last_entry;
        // The records must stand in the order of last_entry in Case, because the lists are
        // compared position by position. For record 3 the word read lies at 452'208.
        for (const int record : {3, 4, 14, 17, 20}) {
            last_entry.push_back(image.at(at(record, 372)));
        }
        EXPECT_EQ(last_entry, c.last_entry);
        // The two ranges leave out bytes 184 to 375 and nothing else, in all 32 records.
        for (int record = 0; record < 32; ++record) {
            EXPECT_TRUE(same_bytes(image, reference, {at(record, 0), at(record, kMatrix)}));
            EXPECT_TRUE(same_bytes(image, reference, {at(record, 376), at(record + 1, 0)}));
        }
    }
}

TEST(Module57, NothingOfCaptureShowsThroughItsModesAndLeaves) {
    // This shows that capture itself has other numbers here. If its 650 or 800 turned up in the
    // images below, a value of capture would have survived in them.
    EXPECT_EQ(tuned("capture").read(at(7, 0), 3), (Ints{650, 550, 800}));
    for (const Image& image :
         {tuned("capture_highres"), tuned("capture_professional"), leaf("airawpsfface")}) {
        EXPECT_EQ(image.read(at(7, 0), 3), (Ints{600, 550, 650}));
        // The stride of one record picks the same word from records 5, 6 and 7, while the reads
        // around it take neighbouring words of one record.
        EXPECT_EQ(image.read(at(5, 456), 3, kStride), (Ints{8, 155, 8}));
        EXPECT_EQ(image.read(at(19, 656), 6), (Ints{-2, -4, -6, 0, 10, 24}));
    }
}

TEST(Module57, ProfessionalSpreadsRecord3AndSkipsRecord11) {
    const Image image = tuned("capture_professional");
    // Bytes 536 to 591 of record 0 must hold what the default has in record 3.
    EXPECT_EQ(image.read(at(0, 536), 14), default_image().read(at(3, 536), 14));
    // Records 10 and 12 read 4'096, and record 11 between them stays apart with 1'024.
    EXPECT_EQ(image.read(at(10, 704), 3, kStride), (Ints{4'096, 1'024, 4'096}));
    EXPECT_EQ(image.read(at(14, kMatrix), 4, kStride), (Ints{4, 2, 1, 6}));
}

TEST(Module57, PreviewNodesComeBackTowardsTheDefault) {
    const Image thirdparty = tuned("preview_thirdparty");
    const Image greaterthan2k = tuned("preview_thirdparty_greaterthan2k");
    EXPECT_EQ(changes_by_record(tuned("preview")),
              (Ints{110, 106, 106, 112, 105, 91, 85, 68, 64, 54,
                    59,  58,  54,  58,  52,  52, 53, 44, 44, 40}));
    EXPECT_EQ(changes_by_record(thirdparty), (Ints{122, 108, 108, 109, 113, 104, 94, 81, 100, 103,
                                                   102, 102, 101, 104, 53,  54,  55, 44, 44,  40}));
    EXPECT_EQ(changes_by_record(greaterthan2k),
              (Ints{110, 104, 105, 110, 108, 96, 84, 71, 96, 95,
                    94,  94,  95,  102, 56,  56, 57, 44, 44, 40}));

    // Record 17 is where the two nodes join: in the lists above, record 16 still has 55 changes
    // against 57, then both go on with 44, 44 and 40.
    EXPECT_TRUE(same_bytes(thirdparty, greaterthan2k, {at(17, 0), at(32, 0)}));
    EXPECT_EQ(thirdparty.read(at(0, 680), 6), (Ints{-11, 6, 16, 8, 10, 116}));
    EXPECT_TRUE(same_bytes(greaterthan2k, default_image(), {at(0, 680), at(1, 0)}));
}

TEST(Module57, VideoUsesAllRecordsAndRewritesTheTail) {
    const Image video = tuned("video_standardvideo");
    const Image ispnn = tuned("video_standardvideo_standard_tripod_ispnn");
    // The default counts 19 records, video all 32 that fit before the tail.
    EXPECT_EQ(default_image().at(kCountWord), 19);
    EXPECT_EQ(video.at(kCountWord), 32);
    EXPECT_EQ(video.read(at(8, 0), 3), (Ints{900, 800, 1'000}));
    EXPECT_EQ(words_apart(video, ispnn), 62);

    // The stride of one row reads the leading words of rows 0 to 3. The two variants part in rows
    // 1 and 2.
    EXPECT_EQ(video.read(kTailRows, 4, kTailStride), (Ints{1'024, 2'048, 5'120, 307}));
    EXPECT_EQ(ispnn.read(kTailRows, 4, kTailStride), (Ints{1'024, 102, 205, 307}));
    // The last row's values lie beyond what any scene writes.
    EXPECT_EQ(video.read(kTailRows + 9 * kTailStride + 4, 18), Ints(18, 1'024));
}

}
}
