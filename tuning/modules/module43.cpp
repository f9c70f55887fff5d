// Module 43: 45 grids of gains, 31 rows by 41 columns; one index table; one descriptor per grid.
#include "standins/module43.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

namespace standin = standin::module43;

// Loads the grids, the index table and the descriptors in bulk, then corrects single entries, so
// the bulk calls have to come first. Both variants run tuned over the defaults and differ just in
// word 4 of descriptors 15 to 29. Words 2 and 3 are not set by either variant and keep their
// defaults.
constexpr Records kGrids{.first = 1'552'196, .stride = 5'084, .count = 45};
constexpr Field<int32_t, 31 * 41> kGains{0};
// Shares its bytes with kGains: grids 16 to 31 hold floats, the others int32. Either way a grid is
// 31 * 41 * 4 = 5'084 bytes, the full stride.
constexpr Field<float, 31 * 41> kFloatGains{0};
constexpr Field<int32_t> kTopLeftGain{0};

// Eight rows of 32: eight entries, 23 unused places, and a last entry.
constexpr Field<int32_t, 8 * 32> kIndex{1'785'072};

constexpr Records kDescriptors{.first = 1'796'748, .stride = 36, .count = 45};
constexpr Field<int32_t> kWord0{0}, kWord1{4}, kWord2{8}, kWord3{12}, kWord4{16}, kWord5{20};
// They sum to 200, but for the default of descriptor 38; the last descriptor has none.
constexpr Field<int32_t, 3> kWeights{24};

void set_grids(Module& m, const Table& steep, const Reals& floats, const Table& shallow) {
    m.set_each(kGrids.range(0, 15), kGains, steep);
    m.set_each(kGrids.range(16, 31), kFloatGains, floats);
    m.set_each(kGrids.range(32, 44), kGains, shallow);
}

void set_word(Module& m, Field<int32_t> word, const Table& one_per_descriptor) {
    m.set_each(kDescriptors.all(), word, one_per_descriptor);
}

Table index_row(const Table& entries, int last) {
    // The caller has to pass eight entries, so that 8 + 23 + 1 fills a row of 32; -1 marks the
    // unused places.
    return {entries, repeat(-1, 23), last};
}

void defaults(Module& m) {
    set_grids(m, standin::default_steep_grids(), standin::default_float_grids(),
              standin::default_shallow_grids());
    m.set(kIndex, repeat(index_row(standin::default_index_row(), 0), 8));

    set_word(m, kWord0, standin::default_word0());
    set_word(m, kWord1, standin::default_word1());
    set_word(m, kWord2, standin::default_word2());
    set_word(m, kWord3, standin::default_word3());
    set_word(m, kWord4, standin::default_word4());
    set_word(m, kWord5, standin::default_word5());
    // The two lists run in parallel: descriptor 29 gets 90 here, over the value from set_word.
    m.set_each(kDescriptors.pick({0, 29, 44}), kWord2, {40, 90, 37});
    m.set_each(kDescriptors.pick({0, 29, 44}), kWord3, {1'024, 350, 21});
    m.set_each(kDescriptors.pick({19, 20, 26, 28}), kWord4, {11, 14, 10, 13});

    m.set(kDescriptors.range(0, 13), kWeights, {0, 0, 200});
    m.set(kDescriptors.range(14, 27), kWeights, {0, 200, 0});
    m.set_each(kDescriptors.range(28, 31), kWeights,
               {{22, 174, 4}, {120, 80, 0}, {100, 100, 0}, {140, 60, 0}});
    m.set(kDescriptors.range(32, 43), kWeights, {200, 0, 0});
    // Overwrites the 200, 0, 0 that the range just before gave this descriptor; tuned puts it
    // back.
    m.set(kDescriptors[38], kWeights, {8, 68, 23});
}

// What both variants have in common.
void tuned(Module& m) {
    set_grids(m, standin::steep_grids(), standin::float_grids(), standin::shallow_grids());
    // Changes one gain, in row 0 and column 0, and has to follow set_grids, which rewrites the
    // whole grid.
    m.set(kGrids[0], kTopLeftGain, 6'399);

    // The rows alternate: those at even positions end in 0, those at odd positions in 13, 13, 18
    // and 19.
    const Table index{
        index_row({19, 17, 13, 12, 0, 10, 0, 0}, 0), index_row({22, 15, 5, 2, 6, 0, 3, 2}, 13),
        index_row({19, 17, 13, 11, 0, 10, 9, 0}, 0), index_row({23, 15, 5, 2, 6, 0, 10, 2}, 13),
        index_row({18, 16, 13, 12, 0, 11, 1, 0}, 0), index_row({24, 16, 5, 2, 6, 0, 2, 2}, 18),
        index_row({18, 17, 14, 12, 0, 11, 0, 0}, 0), index_row({24, 16, 5, 3, 5, 0, 1, 3}, 19),
    };
    m.set(kIndex, index);

    set_word(m, kWord0, standin::word0());
    set_word(m, kWord1, standin::word1());
    set_word(m, kWord4, standin::word4());
    set_word(m, kWord5, standin::word5());
    m.set_each(kDescriptors.pick({0, 29, 38, 39, 44}), kWord0, {972, 490, 549, 545, 591});
    m.set_each(kDescriptors.pick({0, 15, 29, 38, 39, 44}), kWord1, {356, 600, 725, 522, 625, 670});
    m.set_each(kDescriptors.pick({0, 38, 39, 44}), kWord4, {22, 5, 7, 2});
    m.set_each(kDescriptors.pick({0, 4, 9, 15, 29, 38, 39, 41, 43, 44}), kWord5,
               {15, 22, 18, 3, 5, 9, 11, 12, 5, 5});
    m.set(kDescriptors[38], kWeights, {200, 0, 0});
}

void preview_and_capture(Module& m) {
    tuned(m);
    // Fifteen values for fifteen descriptors, over those from tuned: descriptor 15 gets 9 and
    // descriptor 29 gets 3.
    m.set_each(kDescriptors.range(15, 29), kWord4,
               {9, 8, 12, 4, 2, 5, 1, 2, 0, 5, 6, 10, 11, 7, 3});
}

void video(Module& m) {
    tuned(m);
    m.set_each(kDescriptors.range(15, 29), kWord4,
               {14, 13, 11, 10, 11, 14, 12, 10, 11, 12, 14, 10, 13, 13, 12});
}

const Registration kModule{{
    .number = 43,
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture}, {"video", video}},
}};

}
}
