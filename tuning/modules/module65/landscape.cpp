#include "modules/module65/writers.h"

namespace pq::tuning::module65 {
namespace {

void head(Module& m) {
    m.set_words(kRecords[0], {{28, 128}, {48, 128}});
    m.set(kRecords[3], i32{24}, 50);
    m.set_each(kRecords.range(12, 15), kLevel, {2'400, 3'200, 4'000, 4'800});

    const Places middle = kRecords.range(9, 14);
    m.set_words(middle, {{36, 1}, {56, 1}, {148, 128}});
    m.set_each(middle, i32{8}, {22, 22, 22, 24, 24, 26});
    m.set(kRecords.range(9, 13), i32{28}, 60);
    m.set_each(middle, i32{48}, {30, 30, 30, 30, 40, 40});
    m.set_each(kRecords.range(11, 14), i32{52}, {77, 80, 100, 100});
    m.set_each(middle, i32{76}, {74, 70, 66, 64, 60, 128});
    m.set_each(middle, i32{80}, {12, 14, 16, 18, 20, 4});
    m.set_each(middle, i32{84}, ramp(14, 2, 6));
    m.set_each(middle, i32{100}, {54, 52, 50, 48, 48, 46});
    m.set_each(middle, kReal104, {14.0, 15.0, 16.0, 17.0, 18.0, 19.0});
    m.set(kRecords[14], u8{120}, {10, 44});
    m.set_each(kRecords.range(13, 14), u8{126}, {{2, 7, 15, 25, 30}, {7, 12, 16, 19, 20}});
    m.set_each(middle, i32{144}, {84, 82, 80, 80, 80, 80});
}

// Everything of one record from its flags on.
void body(Module& m, const Places& record) {
    m.set(record, i32{684}, {0, 0, 0});

    const Places a = groups(record, kGroupsA);
    m.set_words(a, {{4, 120}, {32, 1}});
    m.set(a, kFirstPair, {360, 360});
    m.set_each(a, kSecondPair, in_pairs({8, 2, 6}));

    const Places b = groups(record, kGroupsB);
    m.set(b, kSwitches, {1, 1});
    m.set_words(b, {{12, 32}, {132, 10}});
    m.set(b, kSettings,
          {{20, 140, 20, 220, 160, 60, 0, 20, 45, 70, 80, 120, 60, 10, 10, 20, 150, 255},
           {60, 10, 10, 1, 8, 80, 100}});

    const Places c = groups(record, kGroupsC);
    m.set(c, kTriples, landscape_triples());
    m.set_each(blocks(record, kBlocks.range(3, 6)), kBlockLow, repeat({0, 60, 60, 32}, 2));
    m.set_each(blocks(record), kBlockHigh,
               {{268, 238, 238, 288, 218, 136, 88}, {344, 312, 278, 326, 250, 162, 178}});
    m.set(blocks(record), i32{12}, 8);
    m.set(c, i32{240}, 8);

    m.set_words(groups(record, kGroupsD), {{48, {112, 144}}, {92, 4}});
    m.set(record, i32{2'396}, {4, 4, 4});
}

}

void landscape_quard(Module& m) {
    head(m);
    m.set(kRecords[0], i32{688}, {1, 1});
    m.set(groups(kRecords.range(0, 2), kGroupsC), kTriples, landscape_triples());

    // Records 3 to 19 share one body, which the library then stores once.
    constexpr Field<int32_t, 438> kBody{672};
    body(m, kRecords[3]);
    m.set(kRecords.range(3, 19), kBody, m.get(kRecords[3], kBody));
}

void landscape(Module& m) {
    landscape_quard(m);
    m.set(kRecords.range(0, 6), i32{668}, 0);
}

}
