// Totals over several modules, which a change to any one of them can upset.
#include "support/image.h"

namespace pq::test {
namespace {

TEST(LevelRecords, ProfessionalCaptureChangesItsNumberOfWords) {
    const Image image = tuned("capture_professional");
    int words = 0;
    for (const int module : {19, 57, 65}) {
        words += count_differences(image, default_image(), span_of(module));
    }
    // 10'984 bytes, less the low halves of module 65's 19 doubles, which are zero on both sides.
    EXPECT_EQ(words, 10'984 / 4 - 19);
}

TEST(LevelRecords, EachIspnnLeafChangesItsNumberOfWordsAgainstItsParent) {
    const std::vector<std::pair<std::string, int>> cases{
        {"video_standardvideo_standard_standardispnn", 2'113},
        {"video_standardvideo_standard_video4k", 2'114},
        {"video_standardvideo_stagger2exp_video4k", 2'082},
        {"video_hdrvivid_stagger2exp_video4k", 2'164},
        {"video_hdrvivid_standard_video4k", 2'114},
    };
    for (const auto& [parent, words] : cases) {
        EXPECT_EQ(count_differences(tuned(parent + "_ispnn"), tuned(parent), kWholeImage), words)
            << parent;
    }
}

}
}
