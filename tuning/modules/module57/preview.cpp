// Module 57 in the preview node and its thirdparty subtree. Only the lowest levels are calibrated.
#include "modules/module57/settings.h"
#include "modules/module57/writers.h"
#include "standins/module57/standins.h"

namespace pq::tuning::module57 {
namespace {

// What thirdparty and greaterthan2k agree on in record 0.
void thirdparty_common(Module& m) {
    const Places first = kRecords[0];
    m.set_words(first, {preview_28(), {52, 0}, preview_60(), {376, 191}, preview_656()});
    set_twin_triples(m, first, repeat(255, 3));
    set_preview_pairs(m, first);
}

}

void preview(Module& m) {
    standin::module57::preview(m);

    m.set_words(kRecords.range(0, 4), {preview_28()});
    m.set_words(kRecords.range(0, 8), {{112, {10, 10}}, preview_656()});
    m.set_words(kRecords.range(9, 19), {{112, {18, 18}}});
    m.set_words(kRecords.range(6, 8), {preview_680()});
    set_twin_triples(m, kRecords.range(0, 4), repeat(255, 3));

    const Table outer = repeat({18, 22, 32, 32}, 2);
    m.set(kRecords[0], kMatrix, doubled_rows({outer, {24, 24, 36, 48}, {20, 30, 40, 50}, outer}));
}

void preview_thirdparty(Module& m) {
    standin::module57::preview_thirdparty(m);
    thirdparty_common(m);
    set_row_pair(m, kRecords[0], 0, {10, 25, 36, 48});
    m.set_words(kRecords[0], {preview_680()});
}

void preview_greaterthan2k(Module& m) {
    standin::module57::preview_greaterthan2k(m);
    thirdparty_common(m);
    m.set(kRecords[0], kSteps, repeat(4, 4));
    set_row_pair(m, kRecords[0], 0, {4, 6, 6, 6});
}

}
