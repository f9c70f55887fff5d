#include <algorithm>

#include "standins/module57/shapes.h"
#include "standins/module57/standins.h"

namespace pq::tuning::standin::module57 {
namespace {

// From above the default down to almost nothing; record 19 leads over to the flat ones after it.
void set_fading_matrices(Module& m) {
    const Table percents{repeat(160, 4), repeat(130, 4), repeat(70, 5), repeat(50, 4), 25, 10};
    for (int record = 0; record < percents.size(); ++record) {
        m.set(kRecords[record], kMatrix, scaled_matrix(percents[record]));
    }

    Table capped = default_matrix();
    for (int& entry : capped) {
        entry = std::min(entry, 6);
    }
    m.set(kRecords[19], kMatrix, capped);
}

// Words that follow the level and arrive at the values of records 20 to 31.
void set_slopes(Module& m) {
    const Table rising{repeat(14, 3), repeat(16, 4), repeat(18, 4), repeat(21, 4), repeat(25, 4)};
    m.set_each(kRecords.range(0, 18), i32{28}, rising);
    m.set_each(kRecords.range(0, 18), i32{32}, rising);
    m.set_each(kRecords.range(1, 19), i32{48}, {0, polyline({{2, 16}, {19, 64}})});
    m.set_each(kRecords.range(1, 19), i32{52}, polyline({{1, 20}, {19, 32}}));
    m.set_each(tuned_records(), i32{496},
               {tabulate(19, [](int record) { return 12 - 2 * (record / 3); }), 1});
}

// Plateaus, most of them over the lower levels only.
void set_plateaus(Module& m) {
    m.set_words(kRecords[0], {{536, {{36, 90}, {48, 90}, {110, 32}}}});
    m.set_words(kRecords.range(0, 2), {preview_60(), {68, 224}});
    set_twin_triples(m, kRecords.range(0, 2), repeat(256, 3));
    m.set_words(kRecords.range(0, 5), {{424, {120, 130, 150, 180}}});
    m.set_words(kRecords.range(0, 11), {{376, 196}, {384, {160, 192}}, {456, {12, 12}}});
    m.set_words(kRecords.pick({through(0, 12), 19}), {{124, 48}});
    m.set_words(kRecords.range(0, 18), {{36, {16, 6}}, {500, repeat(4, 3)}});
    m.set(kRecords.range(0, 18), kSteps, {repeat(2, 4), repeat(4, 4), repeat(6, 4)});
}

}

void video(Module& m) {
    set_fading_matrices(m);
    set_slopes(m);
    set_plateaus(m);
}

// Slightly above the video nodes in five records of the middle levels.
void ispnn(Module& m) {
    video(m);
    m.set_words(kRecords.range(5, 7), {{28, {17, 17, 17, 7}}});
    m.set_words(kRecords.pick({5, 6, 7, 10, 11}), {{500, repeat(5, 3)}});
    m.set_words(kRecords.pick({7, 10, 11}), {{396, 20}, {420, 20}, {444, 20}});
}

}
