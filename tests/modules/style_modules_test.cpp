// Modules 3, 26, 27, 28 and 29: what the smooth and vivid styles change besides module 17.
#include <algorithm>
#include <array>
#include <functional>

#include "support/image.h"

namespace pq::test {
namespace {

// The three helpers differ in the prefix they put before a scene, so one scene name can be looked
// up in preview, capture and video.
Image preview(const std::string& scene) {
    return tuned("preview_standard_" + scene);
}

Image capture(const std::string& scene) {
    return tuned("capture_standard_" + scene);
}

Image video(const std::string& scene) {
    return tuned("video_standardvideo_standard_" + scene);
}

int changed_words(const Image& image, int module) {
    return count_differences(image, default_image(), span_of(module));
}

TEST(StyleModules, EachUseCaseChangesItsOwnNumberOfWords) {
    // The numbers in each case below follow this order, because the loop collects its results
    // module by module and compares whole lists.
    constexpr std::array kModules{3, 26, 27, 28, 29};
    const std::vector<std::pair<std::string, Ints>> cases{
        {"preview_standard_realityothers_smoothflower", {100, 342, 2'741, 160, 72}},
        {"preview_standard_realityothers_vividgreenplant", {1, 315, 2'753, 160, 72}},
        {"preview_standard_xothers_smoothsunset", {100, 300, 2'764, 176, 72}},
        {"preview_standard_xportrait_vividportrait", {1, 342, 0, 160, 72}},
        {"preview_standard_xportrait", {0, 190, 0, 160, 72}},
        {"capture_standard_xothers_vividbluesky", {0, 300, 2'697, 176, 72}},
        {"capture_standard_xothers_smoothpet", {0, 346, 2'597, 160, 72}},
        {"capture_thirdparty", {0, 48, 0, 160, 72}},
        {"video_standardvideo_standard_vivid4k", {0, 327, 2'697, 1'870, 66}},
        {"video_hdrvivid", {0, 0, 20, 1'915, 66}},
    };
    for (const auto& [use_case, expected] : cases) {
        const Image image = tuned(use_case);
        Ints changed;
        for (const int module : kModules) {
            changed.push_back(changed_words(image, module));
        }
        EXPECT_EQ(changed, expected) << use_case;
    }
}

TEST(StyleModules, PreviewScenesEqualTheirCaptureNamesakesButForTheStyleWord) {
    // The pet scenes are absent because the graph has them under capture alone.
    const std::vector<std::pair<std::string, std::string>> subjects{
        {"realityothers_", "flower"}, {"realityothers_", "greenplant"},
        {"realityothers_", "others"}, {"xothers_", "bluesky"},
        {"xothers_", "food"},         {"xothers_", "night"},
        {"xothers_", "sunset"},       {"xothers_", "supernight"},
        {"xportrait_", "portrait"},   {"xportrait_", "groupportrait"},
    };
    for (const auto& [family, subject] : subjects) {
        for (const auto& [style, word] : {std::pair{"vivid", 1}, std::pair{"smooth", 2}}) {
            // The name is put together in a fresh string, since append changes the string it is
            // called on. "xothers_", "vivid" and "food" give "xothers_vividfood".
            const std::string scene = std::string(family).append(style).append(subject);
            SCOPED_TRACE(scene);
            const Image seen = preview(scene);
            const Image taken = capture(scene);
            // Module 3 is where the two sides part: preview records the style here, 1 for vivid
            // and 2 for smooth, while capture must leave the whole module at the default.
            EXPECT_EQ(seen.at(3'017'816), word);
            EXPECT_TRUE(same_module(taken, default_image(), 3));
            for (const int module : {26, 27, 28, 29}) {
                EXPECT_TRUE(same_module(seen, taken, module));
            }
        }
    }
}

TEST(StyleModules, VideoSharesTablesWithStillScenes) {
    const Image smooth = video("smoothportrait");
    // Tables are shared across styles too: a smooth video scene has the module 26 of a vivid
    // capture scene, and in the next line the module 27 of a smooth one.
    EXPECT_TRUE(same_module(smooth, capture("xothers_vividfood"), 26));
    EXPECT_TRUE(same_module(smooth, capture("xothers_smoothnight"), 27));
    EXPECT_TRUE(same_module(video("vividportrait4k"), capture("realityothers_vividothers"), 27));
    EXPECT_TRUE(same_module(video("portrait"), preview("realityportrait"), 26));
}

TEST(Module3, SmoothRunsLieBetweenZeroWords) {
    const Image image = preview("xothers_smoothfood");
    const Ints zeros(8, 0);
    // The run starts with the word right after the style word at 3'017'816.
    EXPECT_EQ(image.read(3'017'820, 3), (Ints{-779, -2'505, -1'534}));
    // From the start of the run to these zeros are 96 bytes, or 24 words. As many lie between the
    // end of these eight zeros and the next eight.
    EXPECT_EQ(image.read(3'017'916, 8), zeros);
    EXPECT_EQ(image.read(3'018'044, 8), zeros);
    EXPECT_EQ(image.at(3'018'276), -504);
}

TEST(Module26, CurvesChangeAtTheRightRecord) {
    // One point of a curve, in each of the ten records.
    const auto across = [](const Image& image, int offset) {
        return image.read(497'624 + offset, 10, 244);
    };
    const Image pet = capture("xothers_vividpet");
    // The value steps from 300 to 350 at record 5. A curve stored one record too early or too late
    // would move the step.
    EXPECT_EQ(across(pet, 0), (Ints{300, 300, 300, 300, 300, 350, 350, 350, 350, 350}));
    EXPECT_EQ(across(pet, 132), across(pet, 0));
    // This point changes at record 7 instead, so the step has no fixed place across scenes.
    EXPECT_EQ(across(video("smooth4k"), 28),
              (Ints{376, 376, 376, 376, 376, 376, 376, 125, 125, 125}));
    // 497'868 is 497'624 + 244, so the read starts at record 1 and ends with record 4.
    EXPECT_EQ(video("portrait").read(497'868, 4, 244), (Ints{130, 140, 150, 150}));
}

Ints first_curve(const Image& image, int record) {
    // A curve has 257 entries, both end points of 256 steps, which puts its middle at entry 128.
    return image.read(512'992 + 2'172 * record, 257);
}

Ints second_curve(const Image& image, int record) {
    // The second curve starts 1'032 bytes after the first, whose 257 words take 1'028, so one word
    // lies between them.
    return image.read(514'024 + 2'172 * record, 257);
}

// Demands a start at 0, an end at 1'023 and no equal neighbours in between. The curve must not be
// empty, as front() and back() need an element.
bool rises_over_ten_bits(const Ints& curve) {
    return curve.front() == 0 && curve.back() == 1'023 &&
           std::adjacent_find(curve.begin(), curve.end(), std::greater_equal<>()) == curve.end();
}

TEST(Module27, EveryCurveRisesStrictlyAndLiesInItsRecords) {
    // Each list gives entry 128 of the first curve for records 0 to 9. The straight line from 0 to
    // 1'023 would have 511.5 there. Ints(10, 512) means ten times 512, where braces would mean two
    // elements.
    const std::vector<std::pair<std::string, Ints>> midpoints{
        {"xothers_food", Ints(10, 512)},
        {"xothers_smoothfood", {565, 565, 565, 597, 597, 597, 597, 597, 597, 597}},
        {"realityothers_smoothflower", {565, 565, 526, 526, 526, 526, 526, 526, 526, 526}},
        {"xothers_smoothpet", Ints(10, 509)},
        {"realityothers_vividothers", Ints(10, 527)},
        {"realityothers_vividflower", {527, 527, 527, 453, 453, 453, 453, 453, 453, 453}},
    };
    for (const auto& [scene, expected] : midpoints) {
        const Image image = capture(scene);
        for (int record = 0; record < 10; ++record) {
            SCOPED_TRACE(scene + ", record " + std::to_string(record));
            EXPECT_EQ(first_curve(image, record).at(128), expected.at(record));
            EXPECT_TRUE(rises_over_ten_bits(first_curve(image, record)));
            EXPECT_TRUE(rises_over_ten_bits(second_curve(image, record)));
        }
    }
}

TEST(Module27, LiftedSecondCurveMeetsTheDefaultOnlyWhereItShould) {
    // Both curves come from record 7.
    const Ints lifted = second_curve(video("vividothers"), 7);
    const Ints plain = second_curve(default_image(), 7);
    Ints turns;  // entries at which the curves part or meet again
    for (int i = 1; i <= 256; ++i) {
        // An entry is noted when it is equal in both curves and its predecessor is not, or the
        // other way round. If the curves agree at entry 0, they part at 1, meet at 48 and 49, part
        // at 50 and so on. The even number of turns means that entry 256 stands as entry 0 does.
        if ((lifted.at(i) == plain.at(i)) != (lifted.at(i - 1) == plain.at(i - 1))) {
            turns.push_back(i);
        }
    }
    EXPECT_EQ(turns, (Ints{1, 48, 50, 75, 76, 79, 82, 114, 117, 163, 166, 201, 228, 256}));
}

TEST(Module27, StyleLeafDropsTheClosingPairsOfHdr) {
    // The pair lies in record 9, at byte 2'140, behind both curves.
    EXPECT_EQ(tuned("video_hdrvivid").read(534'680, 2), (Ints{128, 65'535}));
    // The walk to this leaf passes through the HDR node, which writes module 27 itself, yet the
    // result must equal that of the standard video path, so nothing of HDR may remain.
    EXPECT_TRUE(same_module(tuned("video_hdrvivid_stagger2exp_vivid4k"), video("vivid4k"), 27));
}

TEST(Module28, SkyScenesDepartFromPreviewInTheLastTwoRecords) {
    const Image plain = preview("xothers_vividfood");
    const Image sky = preview("xothers_vividbluesky");
    // The range is 18'564 bytes, seven records of 2'652. The two reads below start where it ends.
    EXPECT_TRUE(same_bytes(plain, sky, {571'168, 589'732}));
    EXPECT_EQ(plain.read<float>(589'732, 2, 68), (Floats{0.8F, 1.0F}));
    EXPECT_EQ(sky.read<float>(589'732, 2, 68), (Floats{1.0F, 1.2F}));
}

TEST(Module28, HdrDepartsFromStandardVideoInTheFirstSevenRecords) {
    const Image standard = tuned("video_standardvideo");
    const Image hdr = tuned("video_hdrvivid");
    EXPECT_EQ(count_differences(standard, hdr, {571'168, 589'732}), 105);
    EXPECT_TRUE(same_bytes(standard, hdr, {589'732, 612'264}));

    const Ints wave = hdr.read(598'224, 195);
    // Another table, 6'240 bytes further on, must repeat the same 195 words. The two lines after
    // it bound the wave to -25 and 25, with both limits reached.
    EXPECT_EQ(hdr.read(604'464, 195), wave);
    EXPECT_EQ(*std::min_element(wave.begin(), wave.end()), -25);
    EXPECT_EQ(*std::max_element(wave.begin(), wave.end()), 25);
}

TEST(Module29, CaptureQuartersTheDefaultExactly) {
    const Image image = tuned("capture");
    // Exact comparison of floats works here because dividing by four changes nothing but the
    // exponent: 0.7F / 4 is the same float as 0.175F.
    EXPECT_EQ(image.read<float>(614'872, 9, 2'652),
              (Floats{0.175F, 0.2F, 0.225F, 0.225F, 0.25F, 0.275F, 0.275F, 0.2F, 0.2F}));
    EXPECT_EQ(image.read<float>(614'900, 9, 2'652),
              (Floats{0.125F, 0.15F, 0.15F, 0.175F, 0.2F, 0.2F, 0.225F, 0.0875F, 0.075F}));
}

}
}
