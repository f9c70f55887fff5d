#include "standins/module65.h"

#include "modules/module65/layout.h"

namespace pq::tuning::standin::module65 {

using namespace tuning::module65;

namespace {

// Moves `count` words a small step: down by an eighth, or from 0 to 1. A flag is thus flipped.
void ease(Module& m, const Places& places, int offset, int count = 1) {
    Table words = m.get(places, i32{offset}, count);
    for (int& word : words) {
        word = word == 0 ? 1 : word * 7 / 8;
    }
    m.set_each(places, i32{offset}, words);
}

// The last word of each D group and the three words after them.
void ease_tail(Module& m, const Places& records) {
    ease(m, groups(records, kGroupsD), 92);
    ease(m, records, 2'396, 3);
}

void set_triples(Module& m, const Places& records, const Table& triple) {
    m.set(groups(records, kGroupsC), kTriples, repeat(triple, 6));
}

// Records 0 to 13: the first two words rise with the level, and from `first_high` on the third is
// 32 instead of 10.
void set_video_triples(Module& m, int first_high) {
    const Table rise{4, 6, 8, 10, 12, 16, 18};  // two records each
    for (int record = 0; record < 14; ++record) {
        set_triples(m, kRecords[record],
                    {repeat(rise[record / 2], 2), record < first_high ? 10 : 32});
    }
}

void default_heads(Module& m) {
    const Places all = kRecords.all();
    m.set_each(all, i32{8}, {12, 14, 16, repeat(18, 12), repeat(24, 17)});
    m.set_words(all, {{20, {10, 100, 128}}, {48, {128, 80}}, {84, {28, 72}}, {96, {1'024, 42}}});
    m.set(all, i32{136}, {8, 24, 90});
    m.set_words(kRecords.range(0, 2), {{24, 10}, {52, 10}});
    m.set(kRecords.range(0, 1), i32{88}, 100);
    m.set(kRecords.range(1, 4), kReal104, 5.0);
    m.set_words(kRecords.range(0, 8), {{76, {80, 10}}, {148, 100}});
    m.set_words(kRecords.range(15, 31), {{76, {40, 90}}, {148, 120}});
    m.set(kRecords.range(19, 31), i32{68}, {256, 1});
}

void default_groups(Module& m) {
    const Places all = kRecords.all();
    m.set(kRecords.range(4, 31), i32{688}, {1, 1});

    const Places a = groups(all, kGroupsA);
    m.set(a, i32{4}, 100);
    m.set_each(a, kFirstPair, in_pairs(repeat({256, 160, 144}, kLevelRecordCount)));
    m.set_each(a, kSecondPair, in_pairs(repeat({12, 4, 10}, kLevelRecordCount)));

    const Places b = groups(all, kGroupsB);
    m.set_words(b, {{12, 32}, {132, 10}});
    m.set(groups(kRecords.range(15, 31), kGroupsB), i32{132}, 12);
    m.set(b, kSettings,
          {{16, 128, 16, 200, 144, 48, 4, 16, 40, 64, 72, 112, 56, 8, 10, 20, 150, 255},
           {60, 10, 10, 1, 8, 80, 100}});

    set_triples(m, all, {24, 24, 32});
    m.set(blocks(kRecords.range(0, 15), kBlocks.range(3, 6)), kBlockLow, 24);
    m.set(blocks(kRecords.range(16, 31), kBlocks.range(3, 6)), kBlockLow, 16);
    m.set_each(blocks(all), kBlockHigh,
               repeat({{300, 270, 270, 320, 250, 175, 100}, {450, 350, 310, 360, 280, 190, 200}},
                      kLevelRecordCount));
    m.set(blocks(all), i32{12}, 6);
    m.set(groups(all, kGroupsC), i32{240}, 6);

    m.set_words(groups(all, kGroupsD), {{48, {104, 136}}, {92, 6}});
    m.set(within(all, kGroupsD[0]), i32{36}, repeat(240, 3));
    m.set(all, i32{2'396}, repeat(6, 3));
}

}

void defaults(Module& m) {
    default_heads(m);
    default_groups(m);
}

void other_default_bytes(Module& m) {
    m.set(kRecords.pick({through(0, 12), through(15, 31)}), kBytes120,
          m.get(kRecords[13], kBytes120));
}

void preview(Module& m) {
    ease(m, kRecords[0], 28);
    m.set(kRecords[4], u8{126}, {1, 2, 6});

    m.set_each(groups(kRecords.pick({2, 5, through(9, 19)}), kGroupsA), kFirstPair,
               in_pairs({repeat({132, 100, 128}, 9), repeat({128, 32, 64}, 4)}));
    m.set_each(groups(kRecords.range(9, 13), kGroupsA), kSecondPair,
               in_pairs(repeat({16, 1, 8}, 5)));
    m.set_each(within(kRecords[14], kGroupsA.range(0, 1)), kSecondPair, in_pairs({16, 1}));
    m.set(within(kRecords.range(9, 14), kGroupsB.range(1, 5)), kSwitches, {1, 1});
    set_triples(m, kRecords.pick({through(0, 15), 18, 19}), {20, 20, 28});
    ease_tail(m, kRecords.range(4, 14));

    // How many settings move in each record; they are dealt out to the B groups in turn.
    const Table moved{3, 8, 17, 8, 12, 26, 12, 18, 21, 30, 24, 77, 12, 34, 3, 4, 9, 1, 36, 36};
    for (int record = 0; record < moved.size(); ++record) {
        for (int i = 0; i < moved[record]; ++i) {
            ease(m, within(kRecords[record], kGroupsB[i % kGroupsB.count]),
                 kSettings.offset + 4 * (i / kGroupsB.count));
        }
    }
}

void capture(Module& m) {
    ease(m, kRecords[0], 28);
    ease(m, kRecords[11], 684);
    ease(m, groups(kRecords.range(0, 19), kGroupsA), kFirstPair.offset, 4);

    const Places b = groups(kRecords.pick({0, 1, 2, 3, 11}), kGroupsB);
    ease(m, b, kSwitches.offset, 3);
    ease(m, b, kSettings.offset, 25);
    ease(m, b, 132);

    ease(m, kRecords.range(0, 24), 1'700);
    ease(m, groups(kRecords.range(3, 19), kGroupsD), 48, 2);
    ease_tail(m, kRecords.range(3, 19));
    ease(m, kRecords.range(9, 14), 2'416);
}

void capture_professional(Module& m) {
    ease(m, kRecords.range(9, 17), 688, 2);
    ease(m, within(kRecords.range(9, 16), kGroupsA[0]), kSecondPair.offset, 2);

    const Places lower_groups = kGroupsB.range(0, 2);
    m.set(within(kRecords.range(9, 11), lower_groups), kSwitches, {1, 1});
    ease(m, within(kRecords.range(9, 10), lower_groups), kSettings.offset, 6);
    ease(m, within(kRecords[11], lower_groups), kSettings.offset, 23);
    const Places upper_groups = within(kRecords.range(9, 14), kGroupsB.range(3, 5));
    m.set(upper_groups, kSwitches, {1, 1});
    ease(m, upper_groups, kSettings.offset, 4);

    const Table rise{10, 14, 18, 22, 28, 32, 36};
    for (int i = 0; i < rise.size(); ++i) {
        set_triples(m, kRecords[9 + i], {rise[i], 24, 32});
    }
    set_triples(m, kRecords[17], {36, 36, 32});
    ease(m, blocks(kRecords.range(9, 10), kBlocks[0]), kBlockHigh.offset);
    ease(m, groups(kRecords.range(9, 14), kGroupsC), 240);
    ease_tail(m, kRecords.range(9, 14));
}

// Close to the ispnn leaves, as far as record 14.
void video(Module& m) {
    const Places used = kRecords.range(0, 14);
    m.set(kRecords.range(2, 14), i32{52}, 0);
    ease(m, kRecords[11], 684);
    ease(m, groups(used, kGroupsA), kFirstPair.offset, 2);
    ease(m, within(kRecords[14], kGroupsA[0]), kSecondPair.offset, 2);
    ease(m, groups(kRecords.range(4, 14), kGroupsB), kSettings.offset, 2);
    set_video_triples(m, 7);
    set_triples(m, kRecords[14], {40, 36, 32});
    m.set(blocks(used), kBlockBounds, {16, 32});
    m.set(blocks(kRecords[14], kBlocks[6]), kBlockHigh, 48);
}

void ispnn(Module& m) {
    const Places retuned = kRecords.pick({0, 2, 5, 6, 7, 8, 10, 14, 15, 16});
    ease(m, retuned, 20);
    ease(m, retuned, 148);
    ease(m, kRecords[0], 668);
    m.set(within(retuned, kGroupsA[0]), kFirstPair, {240, 240});
    m.set(within(retuned, kGroupsA[1]), kFirstPair, {150, 150});
    ease(m, within(kRecords.range(15, 16), kGroupsA[2]), kFirstPair.offset, 2);
    ease(m, kRecords[16], 1'492);
    set_video_triples(m, 11);
}

}
