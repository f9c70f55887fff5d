/*
 * Checks what the scene styles write to module 17: a header of 17 words, 20 one-byte tables, area
 * words, 16-bit grids and block records at fixed byte addresses. The helpers return a table or a
 * wide grid as a flat list of 816 cells, so grids of different cell width can be compared
 * directly. One test identifies a style by its number, its pattern of equal tables and its amount
 * of change. The others tie scenes to each other or pin single cells, curves and defaults.
 */
#include <algorithm>
#include <utility>

#include "support/image.h"

namespace pq::test {
namespace {

constexpr int kColumns = 17;
constexpr int kCells = 48 * kColumns;
constexpr int kHeader = 280'848;
constexpr int kTables = 280'916;
// Room for four copies of an 816-cell grid, 3,264 bytes. Twenty tables run from 280,916 exactly to
// kAreas at 346,196.
constexpr int kTableSize = 4 * kCells;
constexpr int kAreas = 346'196;
constexpr int kWideShifts = 354'388;
constexpr int kWideGains = 380'500;
constexpr int kBlockRecords = 409'012;

Image preview(const std::string& scene) {
    return tuned("preview_standard_" + scene);
}

Image video(const std::string& leaf) {
    return tuned("video_standardvideo_standard_" + leaf);
}

// Cells come row by row, so a cell is found at row * kColumns + column in the result.
Ints table(const Image& image, int number, int copy = 0) {
    return image.read<uint8_t>(kTables + number * kTableSize + copy * kCells, kCells);
}

// Cells take two bytes here, so grids are 1,632 bytes apart. Sixteen of them from kWideShifts end
// exactly at kWideGains: 354,388 + 26,112 = 380,500.
Ints wide(const Image& image, int first, int number = 0) {
    return image.read<int16_t>(first + number * 2 * kCells, kCells);
}

// Works on its own copy, so the caller's grid stays as it was. The loop variable counts cells, not
// rows: it takes 0, 17, 34 and so on, and columns 0 to 3 of each row become 128.
Ints with_neutral_margin(Ints grid) {
    for (int row = 0; row < kCells; row += kColumns) {
        std::fill_n(grid.begin() + row, 4, 128);
    }
    return grid;
}

bool never_falls(const Ints& values) {
    return std::is_sorted(values.begin(), values.end());
}

// A letter per table, the same for equal tables; '-' for a neutral one.
std::string table_pattern(const Image& image) {
    std::vector<Ints> seen;
    std::string pattern;
    for (int number = 0; number < 20; ++number) {
        const Ints grid = table(image, number);
        // Neutral tables use up no letter, so the letters carry on after them, as in
        // "aaabbbb---cccdddd---".
        if (grid == Ints(kCells, 128)) {
            pattern += '-';
            continue;
        }
        // For a grid not seen before, find() returns end(), which makes the index equal to the
        // size: the slot that push_back is about to fill. The third distinct grid gets index 2 and
        // the letter 'c', and a later repeat finds that slot again.
        const auto index = std::find(seen.begin(), seen.end(), grid) - seen.begin();
        if (index == std::ssize(seen)) {
            seen.push_back(grid);
        }
        pattern += static_cast<char>('a' + index);
    }
    return pattern;
}

// The size of the words and 16-bit cells that differ from the default.
int changed_bytes_outside_tables(const Image& image) {
    // Counts cells of the given width and turns the count into bytes: a changed 16-bit cell adds
    // 2, a changed word adds 4. Counting the 16-bit grids as words would charge 4 bytes for a lone
    // cell.
    const auto bytes = [&](Range range, int width) {
        return width * count_differences(image, default_image(), range, width);
    };
    return bytes({kHeader, kTables}, 4) + bytes({kAreas, kWideShifts}, 4) +
           bytes({kWideShifts, kBlockRecords}, 2) + bytes({kBlockRecords, span_of(17).end}, 4);
}

void expect_style(const Image& image, int number, const std::string& pattern, int changed_bytes) {
    EXPECT_EQ(image.at(kHeader), number);
    EXPECT_EQ(table_pattern(image), pattern);
    EXPECT_EQ(changed_bytes_outside_tables(image), changed_bytes);
    // table_pattern() reads only copy 0, so the last copy of one table is compared here as well.
    EXPECT_EQ(table(image, 12, 3), table(image, 12));
}

TEST(Module17, EachStyleHasItsNumberItsRunsOfTablesAndItsAmountOfChange) {
    // The first pattern has one grid for tables 0 to 9 and another for 10 to 19. The second has
    // six runs, which start at tables 0, 3, 7, 10, 13 and 17.
    const std::string two = "aaaaaaaaaabbbbbbbbbb";
    const std::string six = "aaabbbbcccdddeeeefff";
    struct Case {
        std::string scene;
        int number;
        std::string pattern;
        int changed_bytes;
    };
    const std::vector<Case> cases{
        {"realityothers_smoothflower", 6, two, 3'552},
        {"realityothers_vividflower", 6, two, 4'082},
        {"realityothers_smoothgreenplant", 8, six, 7'096},
        {"realityothers_vividgreenplant", 8, six, 7'096},
        {"realityothers_smoothothers", 18, six, 5'138},
        {"realityothers_vividothers", 18, six, 5'138},
        {"xothers_bluesky", 3, "--------------------", 4'976},
        {"xothers_smoothbluesky", 4, two, 5'072},
        {"xothers_vividbluesky", 4, two, 5'070},
        {"xothers_food", 15, "aaababbcccdddddddeee", 2'478},
        {"xothers_smoothfood", 16, "aaabaaacccdddddddeee", 2'398},
        {"xothers_vividfood", 16, "aaaaaaabbbcccccdceee", 2'388},
        {"xothers_night", 9, two, 2'338},
        {"xothers_smoothnight", 10, two, 2'450},
        {"xothers_vividnight", 10, two, 2'438},
        {"xothers_sunset", 13, two, 2'460},
        {"xothers_smoothsunset", 14, two, 2'840},
        {"xothers_supernight", 11, two, 2'434},
        {"xothers_smoothsupernight", 12, two, 2'486},
        {"xothers_vividsupernight", 12, two, 2'488},
        {"xportrait_portrait", 1, "aaabbbb---cccdddd---", 8'096},
        {"xportrait_smoothportrait", 2, two, 8'518},
        {"xportrait_vividportrait", 2, two, 8'478},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        expect_style(preview(c.scene), c.number, c.pattern, c.changed_bytes);
    }
    expect_style(video("smoothothers"), 18, two, 2'542);
    expect_style(video("smoothportrait"), 2, two, 5'616);
}

TEST(Module17, CaptureStylesEqualTheirPreviewNamesakes) {
    const std::vector<std::pair<std::string, std::string>> subjects{
        {"realityothers_", "flower"},
        {"realityothers_", "greenplant"},
        {"realityothers_", "others"},
        {"xothers_", "bluesky"},
        {"xothers_", "food"},
        {"xothers_", "night"},
        {"xothers_", "sunset"},
        {"xothers_", "supernight"},
        {"xportrait_", "groupportrait"},
        {"xportrait_", "portrait"},
    };
    for (const auto& [family, subject] : subjects) {
        for (const char* style : {"smooth", "vivid"}) {
            // "xothers_" with "night" gives xothers_smoothnight and xothers_vividnight, so the ten
            // pairs make twenty comparisons.
            const std::string scene = std::string(family).append(style).append(subject);
            EXPECT_TRUE(same_module(tuned("capture_standard_" + scene), preview(scene), 17))
                << scene;
        }
    }
}

TEST(Module17, TwinScenesAreEqual) {
    for (const std::string style : {"smooth", "vivid"}) {
        SCOPED_TRACE(style);
        EXPECT_TRUE(same_module(tuned("capture_standard_xothers_" + style + "pet"),
                                preview("realityothers_" + style + "others"), 17));
        EXPECT_TRUE(same_module(preview("xportrait_" + style + "groupportrait"),
                                preview("xportrait_" + style + "portrait"), 17));
        // Only the left side follows the style, so the smooth and vivid 4k videos are also shown
        // to equal each other.
        EXPECT_TRUE(same_module(video(style + "4k"), video("vividothers"), 17));
        EXPECT_TRUE(same_module(video(style + "portrait4k"), video("vividportrait"), 17));
    }
    EXPECT_TRUE(same_module(preview("xportrait_groupportrait"), preview("xportrait_portrait"), 17));
}

TEST(Module17, VividDiffersFromSmoothInSoManyWideCells) {
    struct Case {
        std::string smooth;
        std::string vivid;
        int cells;
    };
    const std::vector<Case> cases{
        {"xothers_smoothbluesky", "xothers_vividbluesky", 233},
        {"xothers_smoothnight", "xothers_vividnight", 297},
        {"xothers_smoothsupernight", "xothers_vividsupernight", 297},
        {"xothers_smoothsunset", "xothers_vividsunset", 0},
        {"xportrait_smoothportrait", "xportrait_vividportrait", 478},
    };
    for (const Case& c : cases) {
        const Image smooth = preview(c.smooth);
        const Image vivid = preview(c.vivid);
        EXPECT_TRUE(same_bytes(smooth, vivid, {kHeader, kWideShifts})) << c.vivid;
        // The bytes from kHeader to kWideShifts have just been compared, so a style pair should
        // differ only in the 16-bit cells after them. Zero for sunset means that its two styles
        // are identical.
        EXPECT_EQ(count_differences(smooth, vivid, span_of(17), 2), c.cells) << c.vivid;
    }
}

TEST(Module17, GridsRecurAcrossPlacesAndScenes) {
    const Image flower = preview("realityothers_smoothflower");
    const Image plant = preview("realityothers_smoothgreenplant");
    // Tables 7 and 17 open the third and the last run of the plant's pattern, and there it repeats
    // the two grids of the flower.
    EXPECT_EQ(table(plant, 7), table(flower, 0));
    EXPECT_EQ(table(plant, 17), table(flower, 10));
    // Tables 10 and 13 open the fourth and fifth runs: the fifth grid is the fourth with columns 0
    // to 3 set to 128.
    EXPECT_EQ(table(plant, 13), with_neutral_margin(table(plant, 10)));
    EXPECT_EQ(wide(flower, kWideShifts), table(plant, 13));

    const Image others = preview("realityothers_smoothothers");
    EXPECT_EQ(table(others, 13), with_neutral_margin(table(others, 10)));
    EXPECT_EQ(wide(others, kWideShifts, 0), table(others, 13));
    EXPECT_EQ(wide(others, kWideShifts, 1), table(others, 10));
    EXPECT_EQ(wide(video("smoothothers"), kWideGains), wide(others, kWideGains));

    const Image food = preview("xothers_vividfood");
    EXPECT_EQ(wide(food, kWideGains), table(food, 0));
    EXPECT_EQ(wide(food, kWideShifts), table(food, 10));

    const Range tables{kTables, kAreas};
    EXPECT_TRUE(same_bytes(preview("xothers_night"), preview("xothers_sunset"), tables));
    EXPECT_TRUE(same_bytes(preview("xothers_vividnight"), preview("xothers_vividsunset"), tables));

    const Image portrait = video("smoothportrait");
    EXPECT_TRUE(same_bytes(portrait, preview("xportrait_smoothportrait"), tables));
    EXPECT_EQ(wide(portrait, kWideGains), table(portrait, 0));
    EXPECT_EQ(wide(portrait, kWideShifts), table(portrait, 10));
}

TEST(Module17, CalibratedCellsLieOverTheStandIns) {
    const Image sunset = preview("xothers_smoothsunset");
    EXPECT_EQ(sunset.read<uint8_t>(kTables + 10 * kTableSize, 5), (Ints{214, 105, 68, 83, 99}));
    EXPECT_EQ(table(sunset, 0)[27 * kColumns + 2], 255);

    const Image sky = preview("xothers_vividbluesky");
    // A stride of 17 bytes steps down one row, so these are the cells of column 1 in rows 28 to
    // 31.
    EXPECT_EQ(sky.read<uint8_t>(kTables + 28 * kColumns + 1, 4, kColumns),
              (Ints{225, 219, 231, 227}));
    EXPECT_EQ(sky.read<int16_t>(kWideGains + 2 * 22 * kColumns, 4), (Ints{128, 255, 226, 200}));
    EXPECT_EQ(wide(sky, kWideShifts)[27 * kColumns], 150);
}

TEST(Module17, PortraitAxesAndCurvesNeverFall) {
    for (const char* scene : {"xportrait_portrait", "xportrait_smoothportrait"}) {
        const Image image = preview(scene);
        for (int block = 0; block < 19; ++block) {
            // Blocks 0 to 15 are the block records, 2,664 bytes apart. Blocks 16 to 18 lie among
            // the areas, only 196 bytes apart, which is just enough for the 33 words and 16 words
            // read below: 132 + 64 = 196.
            const int at =
                block < 16 ? kBlockRecords + block * 2'664 : 350'072 + (block - 16) * 196;
            EXPECT_TRUE(never_falls(image.read(at, 33))) << scene << ' ' << at;
            EXPECT_TRUE(never_falls(image.read(at + 132, 16))) << scene << ' ' << at;
        }
    }
}

TEST(Module17, NearTwinsKeepTheirOwnSwitches) {
    EXPECT_EQ(preview("xothers_food").at(kHeader + 44), 0);
    EXPECT_EQ(preview("xothers_smoothfood").at(kHeader + 44), 1);
    EXPECT_EQ(preview("xothers_vividfood").at(kHeader + 44), 0);

    EXPECT_EQ(preview("xportrait_portrait").read(kAreas, 2), (Ints{1, 0}));
    EXPECT_EQ(preview("xportrait_smoothportrait").read(kAreas, 2), (Ints{0, 0}));
    const Image moving = video("smoothportrait");
    EXPECT_EQ(moving.read(kAreas, 2), (Ints{1, 1}));
    // All 17 header words, up to kTables. Word 0 is the style number, and word 11, at byte 44, is
    // the switch compared for the food scenes above.
    EXPECT_EQ(moving.read(kHeader, 17), (Ints{2, 3, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 5, 5, 5, 0, 60}));
}

TEST(Module17, BoostedMapsAreRoundedAndCapped) {
    const Image image = preview("xothers_bluesky");
    // The values fit steps of 8.8 from 35.2, rounded to the nearest integer: 52.8 gives 53 and
    // 61.6 gives 62.
    EXPECT_EQ(image.read(346'388, 16),
              (Ints{35, 44, 53, 62, 70, 79, 88, 97, 106, 114, 123, 132, 141, 150, 158, 167}));
    // Row 14 of a map with 16 words, or 64 bytes, to a row. It fits steps of 9.6 from 153.6; the
    // twelfth value would be 259.2 and is held at 256.
    EXPECT_EQ(image.read(348'200 + 14 * 64, 16), (Ints{154, 163, 173, 182, 192, 202, 211, 221, 230,
                                                       240, 250, 256, 256, 256, 256, 256}));
}

TEST(Module17, DefaultsRunOnPastWhatScenesWrite) {
    const Image& image = default_image();
    EXPECT_EQ(wide(image, kWideShifts, 15), Ints(kCells, 128));
    EXPECT_EQ(wide(image, kWideGains, 15), wide(image, kWideGains, 0));
    EXPECT_EQ(image.read<int16_t>(kWideGains + 18, 3), (Ints{160, 152, 144}));
    // One word from each of the 16 block records, the first one after the 196 bytes of axis and
    // curve.
    EXPECT_EQ(image.read(kBlockRecords + 196, 16, 2'664), Ints(16, 256));
}

}
}
