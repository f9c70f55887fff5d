#include "standins/module57/shapes.h"
#include "standins/module57/standins.h"

namespace pq::tuning::standin::module57 {
namespace {

// Plateaus, near the values that capture and preview give the same words.
void words_before_matrix(Module& m) {
    m.set_words(kRecords[4], {{36, {14, 5}}});
    m.set_words(kRecords.range(5, 31), {{28, {20, 22, 14, 5}}});
    m.set_words(kRecords.pick({through(1, 9), through(11, 31)}), {{48, 14}});
    m.set_words(kRecords.range(2, 31), {{52, 18}});
    m.set_words(kRecords.range(0, 2), {{68, 170}});
    m.set_words(kRecords.range(3, 31), {preview_60(), {68, 224}});

    m.set(kRecords.all(), kSteps, repeat(12, kStepCount));

    m.set_words(kRecords.range(3, 5), {{124, 48}});
    m.set_words(kRecords.range(6, 31), {{124, 128}});
    set_twin_triples(m, kRecords.range(3, 31), repeat(256, 3));
    set_twin_triples(m, kRecords.range(5, 7), repeat(224, 3));
}

// The records not in use continue what capture sets in its highest ones.
void words_after_matrix(Module& m) {
    set_shifted_376(m, kRecords[7]);
    m.set_words(kRecords[8], {{400, {24, 48}}, {424, {116, 128, 156, 184}}});
    m.set_words(kRecords.range(8, 13), {{396, 16}, {420, 16}, {444, 16}});
    m.set_words(kRecords.range(19, 31), {{396, 8}, {404, {60, 120, 152}}, {420, 8}, {444, 8}});
    m.set_words(kRecords.pick({through(0, 5), through(7, 31)}), {{460, 8}});
    m.set_words(kRecords.range(19, 31), {{464, {50, 50}}, {692, {12, 14, 120}}});
    m.set_words(kRecords.all(), {{496, {5, 10, 6, 12}}, {516, 64}, {524, 16}});
    m.set_words(kRecords.all(), {{704, 1'024}, {740, 1'024}});
}

// The pairs from +528 on borrow from preview at the lower levels and from capture above them.
void pairs(Module& m) {
    m.set_words(kRecords.range(1, 2), {{536, preview_pairs()}, {560, 0}, {568, preview_pairs()}});
    set_preview_pairs(m, kRecords.range(6, 12));

    m.set_words(kRecords[0], {{552, {100, 24}}, {584, {100, 80}}});
    m.set_words(kRecords.range(0, 12), {{564, 30}});
    m.set_words(kRecords.range(13, 31), {capture_536()});
}

}

void default_departures(Module& m) {
    words_before_matrix(m);
    words_after_matrix(m);
    pairs(m);
}

}
