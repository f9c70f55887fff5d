// The entry points: their checks, results and log lines.
#include <algorithm>
#include <regex>
#include <thread>

#include "support/image.h"
#include "support/log_spy.h"

// Defined in tests/c_caller.c; the C linkage must match or the test does not link.
extern "C" int request_from_c(chromatix_params* image, char* name_copy);

namespace pq::test {
namespace {

using Lines = std::vector<std::string>;

constexpr uint8_t kUnwritten = 0xA5;
constexpr int kAwbOffset = kAwbBlock.first;
constexpr int kAwbSize = kAwbBlock.size();

bool unwritten(const std::vector<uint8_t>& bytes) {
    return bytes == std::vector<uint8_t>(bytes.size(), kUnwritten);
}

// All buffers have exactly the documented size, so that a sanitizer sees any overrun.
class Interface : public testing::Test {
protected:
    // Holds no terminator until something writes one, so read it as a string only after that.
    char* name() { return reinterpret_cast<char*>(name_bytes.data()); }

    int get_awb(const char* use_case, void* buffer, uint32_t size,
                const std::string& algorithm = "awbAlgo") {
        // Empties the name first, so that a name left by an earlier call cannot pass for the
        // result of this one.
        name()[0] = '\0';
        return getAlgoPqSetting(use_case, name(), "k412", buffer, size, algorithm);
    }

    LogSpy log;
    std::vector<uint8_t> name_bytes = std::vector<uint8_t>(PQ_NAME_SIZE, kUnwritten);
    std::vector<uint8_t> awb = std::vector<uint8_t>(kAwbSize, kUnwritten);
    Image image{std::vector<uint8_t>(PQ_IMAGE_SIZE, kUnwritten)};
};

// Most rows combine several faults to pin the order of the checks: null pointers, use case length,
// module name length, then size. The first row has a null use case, a module name of 256
// characters and size 0, yet only "invalid param" is logged.
TEST_F(Interface, RefusesWithTheFirstFaultAndWritesNothing) {
    const std::string too_long(256, 'x');
    const struct {
        const char* use_case;
        char* name;
        const char* module_name;
        int size;
        std::string line;
    } cases[] = {
        {nullptr, name(), too_long.c_str(), 0, "invalid param"},
        {too_long.c_str(), nullptr, "k412", PQ_IMAGE_SIZE, "invalid param"},
        {"video", name(), nullptr, PQ_IMAGE_SIZE, "invalid param"},
        {too_long.c_str(), name(), too_long.c_str(), 0, "uc is too long"},
        {"video", name(), too_long.c_str(), 0, "moduleName is too long"},
        {"video", name(), "k412", PQ_IMAGE_SIZE - 1, "size is error"},
        {"video", name(), "k412", -1, "size is error"},
    };
    for (const auto& c : cases) {
        // A null image must not change the outcome, because checkParam never sees the image and
        // its complaint comes first.
        for (chromatix_params* params : {image.params(), static_cast<chromatix_params*>(nullptr)}) {
            EXPECT_EQ(getPqSetting(c.use_case, c.name, c.module_name, params, c.size), -1);
            EXPECT_EQ(log.take_lines(), Lines{"[checkParam]: checkParam:" + c.line});
        }
    }
    // With all else in order, the null image is reported by getPqSetting itself, hence the other
    // prefix in the log.
    EXPECT_EQ(getPqSetting("video", name(), "k412", nullptr, PQ_IMAGE_SIZE), -1);
    EXPECT_EQ(log.take_lines(), Lines{"[getPqSetting]: getPqSetting:invalid param"});
    EXPECT_TRUE(unwritten(name_bytes));
    EXPECT_TRUE(unwritten(image.bytes));

    // Skipping one of the 256 characters leaves 255, the greatest length that is accepted.
    const char* longest = too_long.c_str() + 1;
    EXPECT_EQ(checkParam(longest, name(), longest, PQ_IMAGE_SIZE), 0);
}

// A second pass runs only if the first matched nothing and a non-empty part follows the last
// underscore. "a_b_k412" is retried as "k412" and finds the scene; "k412_" has nothing after its
// underscore and "K412" has no underscore, so both stop at pass 0 with the default image.
TEST_F(Interface, FallsBackToTheModuleNamesLastPart) {
    const Image video = tuned("video");
    const struct {
        std::string module_name;
        Lines passes;
        const Image& image;
    } cases[] = {
        {"k412", {"0:k412, pqsetting _pq_k412_video"}, video},
        {"a_b_k412", {"0:a_b_k412, pqsetting _pq", "1:k412, pqsetting _pq_k412_video"}, video},
        {"_k412", {"0:_k412, pqsetting _pq", "1:k412, pqsetting _pq_k412_video"}, video},
        {"k412_x", {"0:k412_x, pqsetting _pq", "1:x, pqsetting _pq"}, default_image()},
        {"k412_", {"0:k412_, pqsetting _pq"}, default_image()},
        {"K412", {"0:K412, pqsetting _pq"}, default_image()},
        {"", {"0:, pqsetting _pq"}, default_image()},
    };
    // Drops what was logged while the expected images were made, or it would count towards the
    // first case.
    log.take_lines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module_name);
        ASSERT_EQ(
            getPqSetting("video", name(), c.module_name.c_str(), image.params(), PQ_IMAGE_SIZE), 0);
        Lines lines;
        for (const std::string& pass : c.passes) {
            lines.push_back("[getPqSetting]: getPqSetting: moduleName" + pass);
        }
        EXPECT_EQ(log.take_lines(), lines);
        // The name returned must be the one that the last pass logged, which is the text after the
        // final space.
        EXPECT_EQ(name(), lines.back().substr(lines.back().rfind(' ') + 1));
        EXPECT_TRUE(same_bytes(image, c.image, kWholeImage));
    }
}

TEST_F(Interface, FillsExactlyOneImageAtAnOddAddress) {
    for (const char* use_case :
         {"capture_professional_xportrait_smoothportrait_airawzoom", "video_hdrvivid"}) {
        // One guard byte on each side of the image. The size passed below is one too large, so the
        // rear guard lies within the claimed size and must still stay untouched.
        std::vector<uint8_t> buffer(PQ_IMAGE_SIZE + 2, kUnwritten);
        auto* params = reinterpret_cast<chromatix_params*>(&buffer[1]);
        ASSERT_EQ(getPqSetting(use_case, name(), "k412", params, PQ_IMAGE_SIZE + 1), 0);
        EXPECT_EQ(std::memcmp(params, tuned(use_case).params(), PQ_IMAGE_SIZE), 0);
        EXPECT_TRUE(unwritten({buffer.front(), buffer.back()}));
    }
}

TEST_F(Interface, CanBeCalledFromC) {
    EXPECT_EQ(request_from_c(image.params(), name()), 0);
    EXPECT_STREQ(name(), "_pq_k412_preview");
    EXPECT_EQ(getPqSettingSize(), 3'744'760);
}

// Three outcomes by length: 254 characters fit with their terminator, 255 pass the length check
// but fail in the copy, which empties the name and logs, and 256 are refused before anything is
// written. The empty log after the 254 case also shows that the three refusals before it are
// silent.
TEST_F(Interface, CopiesAStringOrReportsThatItCouldNot) {
    EXPECT_EQ(getPqSettingString(nullptr, name()), -1);
    EXPECT_EQ(getPqSettingString("video", nullptr), -1);
    EXPECT_EQ(getPqSettingString(std::string(256, 'x').c_str(), name()), -1);
    EXPECT_TRUE(unwritten(name_bytes));

    EXPECT_EQ(getPqSettingString(std::string(254, 'x').c_str(), name()), 0);
    EXPECT_EQ(name(), std::string(254, 'x'));
    EXPECT_EQ(log.take_lines(), Lines{});

    EXPECT_EQ(getPqSettingString(std::string(255, 'x').c_str(), name()), -1);
    EXPECT_STREQ(name(), "");
    EXPECT_EQ(log.take_lines(),
              Lines{"[getPqSettingString]: getPqSettingString:pqscene copy error!"});
}

// Submatch -1 selects the text between underscores. A leading or doubled underscore gives an empty
// piece, a trailing one gives none: "_a" yields "" and "a", while "a_" yields just "a". The "pq"
// already in the vector shows that pieces are appended and nothing is replaced.
TEST(CutSettingString, AppendsWhatATokenIteratorWouldYield) {
    const std::regex underscore("_");
    for (const std::string text : {"a", "ab_cd", "a__b", "_a", "a_", "a__", "_", "__"}) {
        Lines expected{"pq"};
        expected.insert(expected.end(),
                        std::sregex_token_iterator(text.begin(), text.end(), underscore, -1), {});
        Lines pieces{"pq"};
        CutSettingString(text.c_str(), pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
    Lines pieces;
    CutSettingString("", pieces);
    EXPECT_EQ(pieces, Lines{""});
}

TEST_F(Interface, HandsOutTheAwbBlock) {
    // The size depends on the algorithm alone, so the other three arguments may be null.
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, "awbAlgo"), uint32_t{kAwbSize});
    for (const char* use_case : {"capture", "video_standardvideo_aperture"}) {
        ASSERT_EQ(get_awb(use_case, awb.data(), kAwbSize), 0);
        EXPECT_EQ(name(), setting_name(use_case));
        EXPECT_EQ(std::memcmp(awb.data(), &tuned(use_case).bytes[kAwbOffset], kAwbSize), 0);
    }
}

// The lookup is case-sensitive. An unknown algorithm has size 0, and its request succeeds: the
// name is filled in and the buffer is left alone.
TEST_F(Interface, AnUnknownAlgorithmHasAnEmptyPart) {
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, "awbalgo"), 0U);
    EXPECT_EQ(get_awb("video", awb.data(), kAwbSize, "awbalgo"), 0);
    EXPECT_STREQ(name(), "_pq_k412_video");
    EXPECT_TRUE(unwritten(awb));
}

TEST_F(Interface, ReportsAFailedExtraction) {
    EXPECT_EQ(get_awb(nullptr, awb.data(), kAwbSize), -1);
    EXPECT_EQ(log.take_lines(), Lines{"[checkParam]: checkParam:invalid param"});
    EXPECT_NE(GetAlgoPQSettingAwb(awb.data(), kAwbSize, nullptr), 0);

    // The map is global, so the null entry has to be erased again before another test uses it.
    g_mapGetAlgoPQSetting["empty"] = nullptr;
    EXPECT_EQ(get_awb("video", awb.data(), kAwbSize, "empty"), -1);
    g_mapGetAlgoPQSetting.erase("empty");
    EXPECT_EQ(log.take_lines().back(), "[getAlgoPqSetting]: getAlgoPqSetting: function is nullptr");
    EXPECT_TRUE(unwritten(awb));

    // These two requests fail only when the block is copied, after the scene has been found, so
    // the name is complete although the result is -1.
    EXPECT_EQ(get_awb("video", nullptr, kAwbSize), -1);
    EXPECT_EQ(get_awb("video", awb.data(), kAwbSize - 1), -1);
    EXPECT_STREQ(name(), "_pq_k412_video");
    EXPECT_EQ(awb.back(), kUnwritten);
}

TEST(Concurrency, RequestsGiveTheSingleThreadedImages) {
    const Lines use_cases{
        "capture_quad_xothers_smoothfood_airawzoom", "capture_quad_xothers_vividfood",
        "preview_stagger2exp_xportrait_vividportrait", "video_hdrvivid_standard_tripod_ispnn"};
    std::vector<Image> expected(use_cases.size());
    // Made before any thread starts, so that the references come from undisturbed requests.
    std::transform(use_cases.begin(), use_cases.end(), expected.begin(), tuned);

    const auto request_all = [&](size_t start) {
        std::vector<uint8_t> awb(kAwbSize);
        char name[PQ_NAME_SIZE];
        // Each thread goes through the list twice from its own starting point, so different scenes
        // are requested at the same time. Thread 5 starts at 5 % 4 = 1, the second use case.
        for (size_t turn = start; turn < start + 2 * use_cases.size(); ++turn) {
            const size_t i = turn % use_cases.size();
            EXPECT_TRUE(same_bytes(tuned(use_cases[i]), expected[i], kWholeImage));
            EXPECT_EQ(getAlgoPqSetting(use_cases[i].c_str(), name, "rear_k412", awb.data(),
                                       kAwbSize, "awbAlgo"),
                      0);
            EXPECT_EQ(std::memcmp(awb.data(), &expected[i].bytes[kAwbOffset], kAwbSize), 0);
        }
    };
    std::array<std::thread, 8> threads;
    for (size_t i = 0; i < threads.size(); ++i) {
        threads[i] = std::thread(request_all, i);
    }
    // The threads use expected and use_cases by reference, so they must end before those go out of
    // scope.
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}
}
