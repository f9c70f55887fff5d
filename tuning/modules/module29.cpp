// Module 29: nine records with one group of floats each, and a closing pair of words.
#include "modules/float_groups.h"

namespace pq::tuning {
namespace {

constexpr Records kRecords = float_group_records(614'872);
constexpr FloatGroup kGroup{0};
constexpr Field<int32_t, 2> kClosingPair{655'976};

void defaults(Module& m) {
    m.set(kRecords[0], kGroup, halves(0.7, 0.5));
    m.set(kRecords.pick({1, 6}), kGroup, halves(0.8, 0.6));
    m.set(kRecords[2], kGroup, halves(0.9, 0.6));
    m.set(kRecords[3], kGroup, halves(0.9, 0.7));
    m.set(kRecords.range(4, 5), kGroup, halves({0.8, 0.0}, {0.6, 0.0}));
    m.set(kRecords[7], kGroup, halves(0.8, {0.4, 0.35}));
    m.set(kRecords[8], kGroup, halves({0.8, 0.6}, {0.4, 0.3}));
    m.set(kClosingPair, {32, 32});
}

// A quarter of the default, and somewhat more in the middle records.
void preview_and_capture(Module& m) {
    Reals quarters = m.get(kRecords.all(), kGroup);
    for (double& value : quarters) {
        value /= 4;
    }
    m.set_each(kRecords.all(), kGroup, quarters);
    m.set_each(kRecords.range(4, 6), kGroup,
               {halves(0.25, 0.2), halves(0.275, 0.2), halves(0.275, 0.225)});
}

void video(Module& m) {
    m.set(kRecords.all(), kGroup, halves(0.0, 0.0));
    m.set(kClosingPair, {64, 0});
}

const Registration kModule{{
    .number = 29,
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture}, {"video", video}},
}};

}
}
