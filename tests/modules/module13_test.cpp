/*
 * Checks module 13, which opens the image with a few single words and three tables of ten records
 * each. The default image is pinned first, and tuned use cases are then compared with it and with
 * their twins. Word counts show how much of a table changes, and sampled values show that the
 * right numbers landed there.
 */
#include <algorithm>

#include "support/image.h"

namespace pq::test {
namespace {

// 491 words: three leading ones and 488 gains from byte 12 on.
constexpr int kStride = 1'964;
constexpr Range kFirstTable{28, 19'668}, kMiddleTable{19'668, 39'308}, kLastTable{39'308, 58'948};

TEST(Module13, DefaultsOpenTheImage) {
    const Image& image = default_image();
    EXPECT_EQ(image.read(0, 10), (Ints{0, 0, 1, 1, 4'096, 3'072, 10, 1, 4'095, -4'096}));
    // Reading with the stride takes the first word of each of the ten records.
    EXPECT_EQ(image.read(kLastTable.first, 10, kStride),
              (Ints{1, 8, 16, 32, 48, 64, 96, 128, 192, 256}));
    // 4,910 words are the 19,640 bytes of the whole table.
    EXPECT_EQ(image.read(kMiddleTable.first, 4'910), Ints(4'910, 0));
}

TEST(Module13, TwinsShareTheirValuesAndChangeOnlyTheirTables) {
    const struct {
        const char* use_case;
        const char* twin;
        int word_20;
        int changed_in_first;
        int changed_in_last;
    } cases[] = {
        {"preview", "capture", 3'072, 4'739, 0},
        {"preview_stagger2exp", "capture_stagger2exp", 3'072, 4'760, 4'104},
        {"video_standardvideo", "video_hdrvivid", 2'304, 4'763, 0},
        {"video_standardvideo_stagger2exp", "video_hdrvivid_stagger2exp", 2'304, 4'759, 4'044},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use_case);
        const Image image = tuned(c.use_case);
        EXPECT_TRUE(same_module(image, tuned(c.twin), 13));
        EXPECT_EQ(image.at(20), c.word_20);
        EXPECT_EQ(image.read(kFirstTable.first, 10, kStride),
                  (Ints{1, 2, 4, 8, 16, 32, 48, 64, 96, 128}));
        EXPECT_EQ(count_differences(image, default_image(), kFirstTable), c.changed_in_first);
        EXPECT_TRUE(same_bytes(image, default_image(), kMiddleTable));
        EXPECT_EQ(count_differences(image, default_image(), kLastTable), c.changed_in_last);

        for (int record = 0; record < 10; ++record) {
            const Ints gains = image.read(kFirstTable.first + record * kStride + 12, 488);
            // Bounds every gain, so a word written to the wrong place, such as a record's first
            // word, stands out.
            EXPECT_GE(*std::min_element(gains.begin(), gains.end()), 1'018);
            EXPECT_LE(*std::max_element(gains.begin(), gains.end()), 1'045);
        }
    }
}

TEST(Module13, CalibratedGainsLieOverTheGrids) {
    const Image image = tuned("capture_stagger2exp");
    // The tenth record, at 19,668 - 1,964 = 17,704. Its second gain, at byte 16, keeps the default
    // while its neighbours are replaced.
    const int last_record = kFirstTable.end - kStride;
    EXPECT_EQ(image.read(last_record + 12, 7), (Ints{1'029, default_image().at(last_record + 16),
                                                     1'032, 1'032, 1'021, 1'025, 1'027}));
    EXPECT_EQ(image.read(kLastTable.first + 64, 2), (Ints{1'025, 1'024}));
    EXPECT_EQ(tuned("preview").read(last_record + 12, 4), (Ints{1'031, 1'032, 1'033, 1'033}));
}

}
}
