// Modules 1, 4, 15, 16, 23, 30, 31, 34, 37, 38, 40, 44, 46, 47, 48, 59, 66 and 67.
#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr const char* kStandardVideo = "video_standardvideo";
constexpr const char* kHdrVideo = "video_hdrvivid";
constexpr const char* kIspnn = "video_standardvideo_standard_video4k_ispnn";

TEST(SmallModules, EachVariantChangesItsNumberOfWords) {
    // Each pair is a module and its number of changed words. A 0 is a check too: standard video
    // must leave module 15 at the default, where HDR video changes nine words, and for module 48
    // it is HDR video that must change nothing.
    const struct {
        const char* use_case;
        std::vector<std::pair<int, int>> words_by_module;
    } cases[] = {
        // clang-format off
        {"preview", {{34, 4}, {37, 91}}},
        {"preview_quad", {{37, 148}}},
        {"capture", {{23, 19}}},
        {kStandardVideo, {{1, 9}, {4, 131}, {15, 0}, {16, 7}, {23, 67}, {30, 759}, {31, 759},
                          {37, 118}, {40, 4}, {44, 8}, {46, 0}, {47, 759}, {48, 759}, {59, 0},
                          {67, 7}}},
        {kHdrVideo, {{15, 9}, {16, 0}, {23, 93}, {31, 1}, {37, 118}, {46, 1}, {48, 0}, {67, 7}}},
        {kIspnn, {{37, 152}, {40, 128}, {44, 3}, {59, 1}}},
        // clang-format on
    };
    for (const auto& [use_case, words_by_module] : cases) {
        const Image image = tuned(use_case);
        for (const auto& [module, words] : words_by_module) {
            EXPECT_EQ(count_differences(image, default_image(), span_of(module)), words)
                << use_case << ", module " << module;
        }
    }
}

TEST(SmallModules, TwinsHoldTheSameBytes) {
    const struct {
        const char* a;
        const char* b;
        Ints modules;
    } cases[] = {
        {"preview", "capture", {34, 37}},
        {"preview", "preview_thirdparty", {66}},
        {kStandardVideo, "preview_thirdparty", {16}},
        {kStandardVideo, "capture_thirdparty", {16}},
        {kStandardVideo, "video_standardvideo_stagger2exp", {23}},
        {kStandardVideo, kHdrVideo, {1, 4, 30, 38, 40, 44, 47, 66}},
        {kIspnn, "video_standardvideo_standard_portrait_ispnn", {37, 40, 44, 59}},
        {kIspnn, "video_hdrvivid_standard_tripod_ispnn", {37, 40, 44, 59}},
    };
    for (const auto& [a, b, modules] : cases) {
        const Image first = tuned(a);
        const Image second = tuned(b);
        for (const int module : modules) {
            // The modules listed are the ones that must agree; the test says nothing about the
            // rest of the two images.
            EXPECT_TRUE(same_module(first, second, module)) << a << " and " << b;
        }
    }
}

TEST(SmallModules, SiblingsDifferByTheirNumberOfWords) {
    const Image standard = tuned(kStandardVideo);
    const Image hdr = tuned(kHdrVideo);
    EXPECT_EQ(count_differences(standard, hdr, span_of(23)), 31);
    // Both variants differ from the default in 118 words of module 37 and still differ from each
    // other in 10. Equal totals against the default therefore do not prove equal contents, which
    // is why siblings are compared directly.
    EXPECT_EQ(count_differences(standard, hdr, span_of(37)), 10);
    EXPECT_EQ(count_differences(standard, hdr, span_of(67)), 7);
    EXPECT_EQ(count_differences(standard, tuned(kIspnn), span_of(37)), 227);
}

TEST(SmallModules, DefaultsReachBeyondTheSpans) {
    const Image& image = default_image();
    EXPECT_EQ(image.read(112'928, 3, 720), (Ints{150, 140, 130}));
    // These words start at the end of the span, so a comparison limited to span_of(module) would
    // not notice if they were wrong.
    for (const int module : {30, 47, 48}) {
        EXPECT_EQ(image.read(span_of(module).end, 3), (Ints{16'382, 16'383, 0})) << module;
    }
}

TEST(SmallModules, ChannelCurvesRiseAndAreAlikeInEveryChannelAndTwin) {
    for (const Image& image : {default_image(), tuned(kStandardVideo)}) {
        for (const auto& [module, twin] : {std::pair{47, 48}, std::pair{30, 31}}) {
            SCOPED_TRACE(module);
            const Ints curve = image.read(span_of(module).first, 255);
            // The search stops at the first entry that is not smaller than its successor. Finding
            // none means that the curve rises strictly, and two equal neighbours would already
            // fail.
            EXPECT_EQ(std::adjacent_find(curve.begin(), curve.end(), std::greater_equal{}),
                      curve.end());
            // A channel takes 1'024 bytes, or 256 words, of which the first 255 are compared. Both
            // the module and its twin are held against the curve of the module's first channel.
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_EQ(image.read(span_of(module).first + 1'024 * channel, 255), curve);
                EXPECT_EQ(image.read(span_of(twin).first + 1'024 * channel, 255), curve);
            }
        }
    }
}

TEST(Module38, StaggerPreviewAndVideoShareTheirTrailingRows) {
    const Image preview = tuned("preview_stagger2exp");
    const Image video = tuned(kStandardVideo);
    constexpr int kLongRows = 3'031'664;
    EXPECT_EQ(preview.at<uint8_t>(3'031'656), 0);
    EXPECT_EQ(video.at<uint8_t>(3'031'656), 1);
    // Rows are 52 bytes long, so this reads the first float of rows 10, 11 and 12.
    EXPECT_EQ(video.read<float>(kLongRows + 52 * 10, 3, 52),
              (std::vector<float>{9'500, 9'500, 6'400}));
    EXPECT_TRUE(same_bytes(preview, video, {kLongRows + 52 * 12, kLongRows + 52 * 32}));
    // Rows 12 to 31 have just been found equal, so differences within the 32 rows must lie in the
    // first twelve. The width of 1 makes this a count of bytes.
    EXPECT_EQ(count_differences(preview, video, {kLongRows, span_of(38).end}, 1), 209);
}

// The filter has eight phases of 16-bit taps, stored one after another. With four taps a phase
// takes 8 bytes, so phase 3 starts at offset + 24.
void expect_balanced_filter(const Image& image, int offset, int taps) {
    const auto phase = [&](int i) { return image.read<int16_t>(offset + 2 * taps * i, taps); };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(offset + 2 * taps * i);
        const Ints values = phase(i);
        EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 256);
        // Phase i read backwards must equal phase 8 - i, so 1 pairs with 7 and phase 4 mirrors
        // itself. Phase 0 is left out because its partner would be phase 8, past the end of the
        // filter.
        if (i > 0) {
            EXPECT_EQ(Ints(values.rbegin(), values.rend()), phase(8 - i));
        }
    }
}

TEST(Module66, PhasesAddUpTo256AndMirrorEachOther) {
    const Image preview = tuned("preview");
    const Image video = tuned(kStandardVideo);
    // Pointers avoid the copies that a list of the images themselves would make.
    for (const Image* image : {&preview, &video}) {
        for (const int set : {106'648, 106'976, 107'140}) {
            expect_balanced_filter(*image, set, 4);
            // The six-tap filter follows the four-tap one, which takes 8 * 4 * 2 = 64 bytes.
            expect_balanced_filter(*image, set + 64, 6);
        }
    }
    // The width of 2 counts single taps. Counting words would merge two changed neighbours into
    // one.
    EXPECT_EQ(count_differences(preview, default_image(), span_of(66), 2), 74);
    EXPECT_EQ(count_differences(video, default_image(), span_of(66), 2), 152);
}

}
}
