// The preview nodes carry their calibrated lowest level some way up, each group of words as far
// as a record of its own, and come back towards the default as the level rises.
#include "standins/module57/shapes.h"
#include "standins/module57/standins.h"

namespace pq::tuning::standin::module57 {
namespace {

Places up_to(int record) {
    return kRecords.range(0, record);
}

// A little above the default matrix, mostly in the later columns.
Table high_level_matrix() {
    return doubled_rows({
        {6, 8, 20, 24},
        {6, 12, 20, 24},
        {6, 8, 18, 22},
        {6, 12, 20, 24},
        {6, 12, 18, 18},
        {6, 14, 20, 24},
    });
}

Patch preview_496() {
    return {496, {8, 12, 8, 16}};
}

// Record k gets `value` in its first `counts[k]` steps and keeps the default in the others.
void set_leading_steps(Module& m, int value, const Table& counts) {
    for (int record = 0; record < counts.size(); ++record) {
        m.set(kRecords[record], kSteps, repeat(value, counts[record]));
    }
}

void thirdparty_common(Module& m) {
    m.set_words(up_to(2), {{48, 8}, preview_60(), {464, {140, 140}}});
    m.set_words(up_to(4), {preview_496()});
    m.set_words(up_to(9), {{456, {16, 16}}});
    m.set_words(up_to(13), {preview_28(), preview_656()});
    set_twin_triples(m, up_to(13), repeat(255, 3));
    set_shifted_376(m, up_to(13));
    set_preview_pairs(m, up_to(13));
    m.set_words(kRecords.range(1, 16), {{52, 10}});
    m.set_words(kRecords.range(8, 16), {{528, {{60, 80}, {100, 110}, {120, 160}}}});

    m.set(kRecords.range(14, 19), kMatrix, high_level_matrix());
    m.set_words(kRecords.range(17, 19), {{104, repeat(18, 4)}});
    m.set_words(kRecords.range(17, 18), {preview_496()});
}

}

void preview(Module& m) {
    m.set(up_to(2), kMatrix, scaled_matrix(250));
    m.set(kRecords.range(3, 6), kMatrix, scaled_matrix(175));
    m.set(kRecords.range(7, 19), kMatrix, high_level_matrix());
    set_leading_steps(m, 10, {1, 10, 10, 8, 1, 8, 9, 4, 3, 5, 10, 10, 6, 10, 5, 5, 6, 2, 2, 2});

    m.set_words(up_to(2), {preview_60()});
    set_shifted_376(m, up_to(4));
    set_preview_pairs(m, up_to(6));
    m.set_words(up_to(7), {{48, 8}, {520, {4, 20}}});
    m.set_words(up_to(10), {{432, 152}});
    m.set_words(up_to(13), {{124, 40}});
    m.set_words(up_to(16), {{52, 10}, {456, {16, 16}}});
    m.set_words(kRecords.range(5, 16), {{464, {140, 140}}});
    m.set_words(up_to(18), {preview_496()});
}

// Above the default, where greaterthan2k lies below it.
void preview_thirdparty(Module& m) {
    thirdparty_common(m);
    m.set(up_to(13), kMatrix, scaled_matrix(175));
    set_leading_steps(m, 14, {11, 10, 10, 6, 10, 1, 4, 4, 12, 10, 11, 11, 10, 12, 10, 11, 12});
    m.set_words(up_to(12), {preview_680()});
    m.set_words(up_to(13), {{496, {9, 14, 9, 18}}});
}

void preview_greaterthan2k(Module& m) {
    thirdparty_common(m);
    m.set(up_to(13), kMatrix, scaled_matrix(50));
    set_leading_steps(m, 4, {4, 11, 12, 11, 9, 1, 2, 2, 12, 6, 7, 7, 9, 9, 8, 8, 9});
    m.set_words(kRecords.range(1, 11), {{48, 6}});
    m.set_words(up_to(16), {{124, 36}});
    m.set_words(kRecords.range(8, 16), {{496, {3, 6, 3, 8}}});
}

}
