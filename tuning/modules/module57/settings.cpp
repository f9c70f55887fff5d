#include "modules/module57/settings.h"

namespace pq::tuning::module57 {

Table default_matrix() {
    return doubled_rows({
        {6, 8, 16, 20},
        {4, 9, 16, 20},
        {6, 6, 15, 19},
        {6, 9, 16, 20},
        {6, 9, 15, 15},
        {6, 12, 16, 20},
    });
}

void set_landscape_words(Module& m) {
    const Places records = kRecords.all();
    m.set_words(records, {{28, {18, 24, 12, 4}}, {48, {0, 0}}, {60, {32, 85}}, {124, 32}});
    m.set(records, kSteps, repeat(0, kStepCount));
    set_twin_triples(m, records, {200, 256, 200});
    m.set_words(records, {{376, 205}, {384, {150, 182}}, {396, {32, 21, 40, 200, 220}}});
    m.set_words(records, {{420, {32, 123, 133, 160, 192}}, {444, 32}, {456, repeat(155, 4)}});
    m.set_words(records, {{496, repeat(50, 4)}, {516, 70}, {524, 14}});
    m.set_words(records, {{528, {{3, 30}, {30, 80}, {40, 80}, {127, 100}}}, {560, 4}});
    m.set_words(records, {{568, {{45, 120}, {300, 80}, {127, 100}}}, {592, 11}, {600, 0}});
    set_default_656(m, records);
}

void set_default_656(Module& m, const Places& records) {
    m.set_words(records, {{656, {0, 0, 0, -7, -9, 64}}, {692, {15, 18, 124}}});
}

void set_record7_376(Module& m, const Places& records) {
    m.set_words(records, {{376, 191}, {384, {220, 230}}});
}

Patch capture_28() {
    return {28, {14, 14, 14, 5}};
}

Patch capture_536() {
    return {536, {{32, 100}, {40, 80}, {100, 24}, {0, 30}, {10, 127}, {20, 80}, {127, 64}}};
}

Patch preview_28() {
    return {28, {15, 15, 15, 8}};
}

Patch preview_60() {
    return {60, {64, 128}};
}

Patch preview_656() {
    return {656, {-1, -2, -2, 0, 4, 12}};
}

Patch preview_680() {
    return {680, {-11, 6, 16, 8, 10, 116}};
}

Table preview_pairs() {
    return {{127, 127}, {150, 200}, {127, 127}};
}

void set_preview_pairs(Module& m, const Places& records) {
    const Table group{preview_pairs(), 0};
    m.set_words(records, {{528, {90, 100}}, {536, group}, {568, group}});
}

}
