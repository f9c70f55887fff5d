// Module 66: sets of resampling filters. In every phase of a filter the taps add up to 256.
#include "standins/module66.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Eight phases of four taps, then eight phases of six. Phase 0 has one tap fewer and ends in a 0.
constexpr Records kSets{.first = 106'648, .stride = 164, .count = 4};
constexpr Field<int16_t, 8 * 4> kShortFilter{0};
constexpr Field<int16_t, 8 * 6> kLongFilter{64};
constexpr Field<int16_t, 2> kPairBeforeSet{-4};

// Takes phases 0 to 4; phases 5, 6 and 7 mirror phases 3, 2 and 1.
Table all_phases(const Table& phases) {
    const int taps = phases.size() / 5;
    return {phases, reversed(phases.slice(taps, 3 * taps))};
}

void set_filters(Module& m, int set, const Table& short_phases, const Table& long_phases) {
    m.set(kSets[set], kShortFilter, all_phases(short_phases));
    m.set(kSets[set], kLongFilter, all_phases(long_phases));
}

void defaults(Module& m) {
    for (const auto& [set, short_phases, long_phases] : standin::module66::default_filters()) {
        set_filters(m, set, short_phases, long_phases);
    }
    m.set_each(kSets.range(2, 3), kPairBeforeSet, {{32, 40}, {40, 48}});
}

// clang-format off
void preview(Module& m) {
    set_filters(m, 0,
                {{17, 222, 17, 0},
                 {8, 215, 33, 0},
                 {3, 196, 57, 0},
                 {1, 165, 90, 0},
                 {0, 128, 128, 0}},
                {{-1, 41, 176, 41, -1, 0},
                 {0, 27, 170, 59, 0, 0},
                 {0, 16, 160, 80, 0, 0},
                 {0, 9, 144, 102, 1, 0},
                 {0, 4, 124, 124, 4, 0}});
}

void video(Module& m) {
    set_filters(m, 2,
                {{23, 210, 23, 0},
                 {12, 204, 40, 0},
                 {6, 186, 64, 0},
                 {2, 160, 94, 0},
                 {1, 127, 127, 1}},
                {{1, 51, 152, 51, 1, 0},
                 {0, 37, 151, 66, 2, 0},
                 {0, 26, 143, 83, 4, 0},
                 {0, 18, 131, 100, 7, 0},
                 {0, 11, 117, 117, 11, 0}});
    set_filters(m, 3,
                {{25, 206, 25, 0},
                 {13, 201, 42, 0},
                 {7, 184, 65, 0},
                 {3, 158, 95, 0},
                 {1, 127, 127, 1}},
                {{2, 53, 146, 53, 2, 0},
                 {1, 40, 144, 68, 3, 0},
                 {0, 29, 139, 83, 5, 0},
                 {0, 20, 128, 99, 9, 0},
                 {0, 14, 114, 114, 14, 0}});
}
// clang-format on

const Registration kModule{{
    .number = 66,
    .defaults = defaults,
    .variants = {{"preview", preview}, {"video", video}},
}};

}
}
