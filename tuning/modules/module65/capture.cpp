#include "modules/level_ladders.h"
#include "modules/module65/writers.h"
#include "standins/module65.h"

namespace pq::tuning::module65 {
namespace {

// The head fields on which the two modes agree.
void capture_common(Module& m) {
    m.set_each(kRecords.range(0, 14), i32{8},
               {12, 14, 16, repeat(18, 6), repeat(22, 3), 24, 24, 26});
    m.set_each(kRecords.range(0, 12), kReal104,
               {7.0, 8.0, 7.0, 7.0, 7.0, 8.0, 10.0, 12.0, 14.0, 15.0, 15.0, 16.0, 17.0});
    m.set_each(kRecords.range(0, 12), i32{100}, {repeat(52, 11), 50, 48});
    m.set(kRecords.range(0, 18), i32{144}, {128, 128});
}

void professional_head(Module& m) {
    const Places used = kRecords.range(0, 18);
    m.set_each(used, i32{24}, {0, 10, 10, 50, repeat(100, 11), 0, 0, 100, 100});
    m.set_each(used, i32{28}, {repeat(128, 9), repeat(60, 5), repeat(128, 5)});
    for (const int offset : {36, 56}) {
        m.set_each(used, i32{offset}, {4, repeat(0, 8), repeat(1, 8), 0, 0});
    }
    m.set_each(used, i32{48}, {repeat(128, 9), repeat(30, 4), 40, 40, repeat(128, 4)});
    m.set_each(used, i32{52}, {0, 10, 10, repeat(80, 8), 77, 80, 100, 100, 0, 0, 80, 80});
    m.set_words(used, {{68, {128, 0, 128}}, {88, 72}, {136, {10, 26}}});
    m.set_each(used, i32{80},
               {4, 4, 5, 6, 8, 10, 10, 10, 12, 14, 14, 16, 16, 14, 14, 0, 0, 14, 14});
    m.set_each(used, i32{84}, {4, 5, 8, 10, 13, 15, repeat(16, 5), 18, 20, 16, 16, 0, 0, 16, 16});
    m.set_words(kRecords[0], {{92, 7}, {144, 100}});
    m.set_each(kRecords.range(13, 18), i32{100}, {52, 52, 63, 63, 52, 52});
    m.set(kRecords.range(13, 18), kReal104, 15.0);
}

void professional_groups(Module& m) {
    m.set_each(within(kRecords.range(0, 18), kGroupsA[0]), kFirstPair,
               in_pairs({repeat(200, 10), repeat(224, 9)}));
    m.set_each(within(kRecords.range(0, 17), kGroupsA[1]), kFirstPair,
               in_pairs({repeat(80, 4), repeat(132, 6), repeat(184, 8)}));
    m.set_each(within(kRecords.range(0, 16), kGroupsA[2]), kFirstPair,
               in_pairs({repeat(80, 4), repeat(112, 6), 120, repeat(128, 6)}));

    m.set_words(within(kRecords[11], kGroupsB.range(0, 2)), {{28, 95}, {80, {0, 0}}});

    m.set(groups(kRecords.range(0, 8), kGroupsC), kTriples, landscape_triples());
    m.set(groups(kRecords[16], kGroupsC), kTriples, repeat(63, 18));
    m.set(blocks(kRecords.range(11, 17), kBlocks.range(0, 5)), kBlockHigh, 4'095);
}

}

void capture(Module& m) {
    standin::module65::capture(m);
    capture_common(m);

    const Places used = kRecords.range(0, 18);
    m.set_each(kRecords.all(), kLevel, ladder::preview());
    m.set(kRecords[15], i32{8}, 26);
    m.set_words(used, {{24, 0}, {52, {0, 4}}});
    m.set(kRecords[1], i32{100}, 42);
    m.set_each(kRecords.range(13, 15), i32{100}, {48, 46, 46});
    m.set_each(kRecords.range(13, 15), kReal104, {18.0, 19.0, 19.0});

    m.set(groups(used, kGroupsC), kTriples, repeat(63, 18));
    m.set(blocks(used, kBlocks.pick({0, 1, 2, 5})), kBlockHigh, 4'095);
    m.set(blocks(kRecords[19], kBlocks[5]), kBlockHigh, 4'095);
    m.set(within(kRecords.range(3, 18), kGroupsD[0]), i32{36}, repeat(255, 3));
}

void capture_professional(Module& m) {
    standin::module65::capture_professional(m);
    capture_common(m);
    professional_head(m);
    professional_groups(m);
}

}
