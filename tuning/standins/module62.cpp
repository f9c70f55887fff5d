#include "standins/module62.h"

#include "modules/module62.h"
#include "standins/nudge.h"
#include "standins/recipes.h"

namespace pq::tuning::standin::module62 {

using namespace tuning::module62;

namespace {

// Two runs of int32 of which nothing is calibrated yet.
constexpr int kOpenA = 104, kOpenB = 416;

// Pair A for records 0 to `last`: from 4 up to `top`.
void set_rising_pair(Module& m, int last, int top) {
    m.set_each(kRecords.range(0, last), kPairA,
               tabulate(last + 1, [=](int k) { return repeat(blend(4, top, k, last), 2); }));
}

}

void defaults(Module& m) {
    const Table falloff{62, 61, 60, 56, 52, 40, 32, 24, 12, 6, 3, 2, 1, 1, 1};
    m.set(kRecords.all(), kFalloffA, falloff);
    m.set(kRecords.all(), kFalloffB, falloff);
    m.set(kRecords.all(), kPairA, {32, 32});
    m.set(kRecords.all(), kPairB, {32, 32});
    m.set(kRecords.all(), kShortPairA, {12, 16});
    m.set(kRecords.all(), kShortPairB, {12, 16});
    m.set(kRecords.all(), i16{72}, {56, 88, 120, 120});
    m.set_words(kRecords.all(), {{40, 48},
                                 {88, 1},
                                 {400, 1},
                                 {276, 4'000},
                                 {588, 4'000},
                                 {628, {4'096, 4'096}},
                                 {644, {96, 2'000}}});
}

void preview(Module& m) {
    const Places records = kRecords.range(0, 19);

    // A reach is the number of fields that each record moves.
    const Table falloff_reach{6, 5, 7, 7, 7, 7, 4, 4, 7, 4, 7, 4, 6, 5, 4, 4, 6, 6, 3};
    nudge_leading<uint8_t>(m, kRecords.range(0, 18), ramp(kFalloffA.offset, 1, 7), falloff_reach,
                           2);
    nudge<uint8_t>(m, records, ramp(kFalloffB.offset, 1, 4), 2);
    m.set(kRecords.range(16, 17), u8{71}, 1);
    m.set(kRecords.range(18, 19), u8{kFalloffB.offset + 14}, 0);
    nudge<int16_t>(m, records, {72, 300, 384, 622}, 2);

    const Table open_fields{word_offsets(kPairA.offset, 2), word_offsets(kPairB.offset, 2),
                            kOpenB + 4, word_offsets(kOpenA, 30)};
    const Table reach{15, 12, 10, 12, 9, 9, 7, 21, 20, 33, 12, 5, 9, 7, 34, 35, 16, 20, 35, 20};
    nudge_leading(m, records, open_fields, reach, 2);
}

void video(Module& m) {
    const Places records = kRecords.range(0, 20);
    set_rising_pair(m, 20, 63);
    m.set(records, kFalloffA, {tabulate(7, [](int i) { return 64 >> i; }), repeat(0, 8)});
    m.set(records, i16{72}, {64, 96, 128, 128});
    m.set(kRecords[17], i16{72}, 48);
    m.set_words(records, {{88, 0}, {400, 0}});
    nudge(m, records, word_offsets(kOpenA, 11), 1);
    nudge(m, kRecords.range(0, 14), kOpenB, 1);
}

void ispnn(Module& m) {
    set_rising_pair(m, 16, 64);
    m.set(kRecords.range(14, 16), kFalloffA, 64);
    m.set(kRecords.range(0, 16), i16{72}, 60);
    nudge_leading(m, kRecords.range(7, 16), word_offsets(kOpenA, 10), {repeat(9, 6), repeat(10, 4)},
                  2);
    nudge(m, kRecords.range(5, 10), kOpenB, 1);
}

}
