#include "modules/level_ladders.h"
#include "modules/module65/writers.h"
#include "standins/module65.h"

namespace pq::tuning::module65 {

void preview(Module& m) {
    standin::module65::preview(m);

    m.set_each(kRecords.all(), kLevel, ladder::preview());
    m.set(kRecords.pick({0, through(2, 10)}), i32{100}, 52);
    m.set(kRecords.range(0, 18), i32{144}, 128);
    // Block 0 of each C group is left out and keeps its earlier bounds.
    m.set(blocks(kRecords.range(0, 18), kBlocks.range(1, 6)), kBlockBounds, {16, 32});
}

}
