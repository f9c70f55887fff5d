#include "modules/module65/writers.h"
#include "standins/module65.h"

namespace pq::tuning::module65 {

void hdrvivid_and_stagger2exp(Module& m) {
    standin::module65::video(m);

    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_words(kRecords.range(0, 18), {{24, 0}, {84, 50}});
    m.set(kRecords.range(2, 18), i32{88}, 100);
    // 1,692 is 1,620 + 72, which makes this pair the bounds of block 0 in the first C group.
    m.set(kRecords.range(5, 6), i32{1'692}, {16, 32});

    // Records 21 to 24 are a set of their own, whose levels start again from the bottom.
    m.set_each(kRecords.range(21, 23), kLevel, {50, 1'280, 2'560});
    m.set_words(kRecords.range(21, 24), {{8, 63}, {20, {0, 4'095, 0, 4'095}}});
}

// Must run the other variant first: its 16 and 32 at 1,692 are then replaced, and all else is
// shared.
void standardvideo(Module& m) {
    hdrvivid_and_stagger2exp(m);
    m.set(kRecords.range(5, 6), i32{1'692}, {0, 4'095});
}

void ispnn(Module& m) {
    standin::module65::ispnn(m);

    m.set(kRecords.in_use, kLevelRecordCount);
    m.set(kRecords.pick({through(1, 14), 17, 18}), i32{24}, 0);
    m.set(kRecords.range(2, 14), i32{52}, 0);
    m.set(kRecords.range(10, 15), i32{96}, 920);
    // Six triples fill the 18 words of `kTriples` in both C groups.
    m.set(groups(kRecords[14], kGroupsC), kTriples, repeat({48, 36, 32}, 6));
    m.set(blocks(kRecords.range(0, 15)), kBlockBounds, {16, 32});
    m.set(blocks(kRecords[16]), kBlockBounds, {16, 80});
}

}
