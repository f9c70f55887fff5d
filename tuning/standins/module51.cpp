/*
 * Writes the words of one module in layers. `defaults` puts the same absolute values into all
 * records; the other functions then replace some of them for a use case or step from them with
 * small nudges. Nudges start from values already in place, so the layer they refer to has to be
 * written first. Lists of field offsets are shared between the layers, so a change to one of these
 * lists reaches each function that uses it.
 */
#include "standins/module51.h"

#include "modules/module51/module51.h"
#include "standins/nudge.h"

namespace pq::tuning::standin::module51 {

using namespace tuning::module51;

namespace {

// The records that video tunes in full; those after them get a few words each.
constexpr int kVideoRecordCount = 21;

// The end of a range is inclusive, hence the minus one: records 0 to 20.
Places video_records() {
    return kRecords.range(0, kVideoRecordCount - 1);
}

// The graded fields come in pairs and in fours.
Table graded_pairs() {
    return {56, 60, 76, 80, 308, 312, 328, 332, 348, 352};
}

Table graded_fours() {
    return {word_offsets(112, 4), word_offsets(384, 4)};
}

// Fields that preview and capture tune, but for which neither has calibrated values.
Table open_fields() {
    // The order matters, not just the contents: callers move a leading part of this list or slice
    // it by position. There are 86 fields. A reach of 35 covers the first six groups (14), the 15
    // words from 140 and the first 6 from 600, so it ends at offset 620.
    return {word_offsets(76, 2),   word_offsets(112, 4),  word_offsets(308, 2),
            word_offsets(328, 2),  word_offsets(348, 2),  word_offsets(256, 2),
            word_offsets(140, 15), word_offsets(600, 16), word_offsets(516, 11),
            word_offsets(84, 7),   word_offsets(412, 15), word_offsets(284, 6),
            word_offsets(16, 2)};
}

// How many of the open fields preview moves in records 0 to 18.
Table preview_reach() {
    // One count for each of the 19 records; none may exceed the length of `open_fields`.
    return {35, 35, 34, 34, 36, 35, 46, 57, 47, 45, 46, 44, 47, 41, 35, 31, 36, 34, 35};
}

}

void defaults(Module& m) {
    m.set(kCoefficientsA, {7.0e-14, -7.5e-10, 5.7e-05, -3.5e-04, -7.5e-09, 7.0e-04, -1.0e-02});
    m.set(kCoefficientsB, {7.1e-14, -7.6e-10, 5.8e-05, -3.6e-04, -7.6e-09, 7.1e-04, -1.1e-02});
    // One value for all levels here; `hdrvivid_grades` goes through the same two lists to put
    // ramps in its place.
    for (const int offset : graded_pairs()) {
        m.set(kRecords.all(), i32{offset}, 48);
    }
    for (const int offset : graded_fours()) {
        m.set(kRecords.all(), i32{offset}, 76);
    }
    // clang-format off
    m.set_words(kRecords.all(), {
        {36, {64, 40}},
        {68, 12},
        {128, {80, 8, 12}},
        {140, {60, 60, 60, 60, 30, 120, 96, 96, 72, 72, 72, 12, -8, 0, 0}},
        {212, {4, 8}},
        {224, {4, 8}},
        {256, {96, 192}},
        {280, 2},
        {340, 16},
        {360, {12, 24, 48, 72, 96, 192}},
        {400, {144, 1'792, 1'280}},
        {416, 256},
        {476, {192, 256, 2, 4}},
        {496, {12, 12}},
        {560, {8'192, repeat(144, 8), 4'096}},
        {600, {2, 2, 2, 2, 240, 60, 60, 30, 30, 120, 0}},
        {664, {120, 56, 24, 96, 160, 180, 240, 96, 56}},
    });
    // clang-format on
}

void preview(Module& m) {
    nudge_leading(m, kRecords.range(0, 18), open_fields(), preview_reach(), 1);
}

void preview_thirdparty(Module& m) {
    // Starts from preview's counts and replaces a few: record 0 drops from 35 to 33, and {12, {48,
    // 40}} covers records 12 and 13.
    const Table reach =
        patched(preview_reach(), {{0, 33}, {2, 33}, {9, 44}, {12, {48, 40}}, {15, 33}, {18, 30}});
    nudge_leading(m, kRecords.range(0, 18), open_fields(), reach, 1);
    // A second pass over the start of the list: the first 11 fields in records 0 to 3, and the
    // first 10 in records 4 to 18.
    nudge_leading(m, kRecords.range(0, 18), open_fields(), {repeat(11, 4), repeat(10, 15)}, 1);
}

void capture(Module& m) {
    // The repeats add up to 25 counts, for records 0 to 24. The first two records move all 86
    // fields.
    const Table reach{repeat(86, 2), repeat(36, 4), repeat(47, 10), repeat(31, 5), repeat(5, 4)};
    nudge_leading(m, kRecords.range(0, 24), open_fields(), reach, 1);
    nudge(m, kRecords.range(0, 19), open_fields().slice(0, 16), 2);
}

void all_video(Module& m) {
    m.set_words(video_records(),
                {{28, {16, 32}},
                 {68, 16},
                 {140, {64, 64, 64, 64, 32, 128, 100, 100, 80, 80, 80, 16, -10, 1, 1}},
                 {600, repeat(0, 4)},
                 {664, {128, 64, 32}}});
    m.set(kRecords.range(0, 14), i32{616}, 256);
    // Fills the five words from 620 to 636 in the records after the fully tuned ones.
    // `without_ispnn` sets the next word, 640, in the same records.
    m.set(kRecords.range(21, 31), i32{620}, {64, 64, 32, 32, 128});
}

void without_ispnn(Module& m) {
    m.set_words(video_records(), {{244, 1}, {280, 1}});
    // Passes over records 9 to 11 and 16 to 18, which keep what they hold.
    m.set(kRecords.pick({through(0, 8), through(12, 15), through(19, 31)}), i32{512}, 640);
    // Offset 596 is the last of the ten words that `defaults` writes from 560, so this doubles its
    // 4'096.
    m.set(kRecords.range(17, 20), i32{596}, 8'192);
    m.set(kRecords.range(21, 31), i32{640}, 1);
}

void hdr_branch(Module& m) {
    // Turns the default 256, 2, 4 at 480 to 488 into 240, 3, 3.
    m.set(kRecords.pick({9, 10, 11, 14}), i32{480}, {240, 3, 3});
    m.set(kRecords.pick({12, 15}), i32{44}, 1);
}

void standard_branch(Module& m) {
    m.set(kRecords.pick({9, 10, 11, 14}), i32{416}, {240, repeat(2, 5)});
    m.set(kRecords.range(9, 10), i32{560}, 8'000);
    // Replaces the eight default words of 144 that follow the one at 560.
    m.set(kRecords.pick({0, 6, 11}), i32{564}, repeat(160, 8));
}

void all_ispnn(Module& m) {
    m.set(kRecords.range(0, 5), i32{12}, 32);
    // Skips the first 40 open fields and works on the other 46, from offset 644 on. Record 0 moves
    // 40 of them and record 1 moves 35, so both counts fit in the slice.
    nudge_leading(m, kRecords.range(0, 1), open_fields().slice(40, 46), {40, 35}, 1);
}

void hdrvivid_grades(Module& m) {
    for (const int offset : graded_pairs()) {
        // The ramp starts one above the default 48 and climbs by 2 a level, from 49 to 89. Its
        // length has to match the number of video records.
        m.set_each(video_records(), i32{offset}, ramp(49, 2, kVideoRecordCount));
    }
    for (const int offset : graded_fours()) {
        // Likewise from 77, one above the default 76, up to 117.
        m.set_each(video_records(), i32{offset}, ramp(77, 2, kVideoRecordCount));
    }
    m.set(video_records(), i32{136}, 20);
}

void standardvideo_grades(Module& m) {
    // These are steps, not absolute values, so running this function twice would move the fields
    // twice.
    nudge(m, kRecords.range(0, 3), word_offsets(112, 4), 2);
    nudge(m, kRecords.range(1, 3), word_offsets(384, 2), 2);
    nudge(m, kRecords[11], 396, 2);
    nudge(m, kRecords.pick({0, 12}), 136, 2);
}

void ispnn_grades(Module& m) {
    nudge(m, kRecords.range(1, 6), word_offsets(112, 4), 2);
    nudge(m, kRecords.range(0, 10), word_offsets(392, 2), 2);
    nudge(m, video_records(), word_offsets(308, 2), 2);
}

}
