/*
 * Writes fixed rows into the module's records and builds a separate table of falling pairs for
 * video.
 */
#include "standins/module19.h"

#include "modules/module19.h"

namespace pq::tuning::standin::module19 {

using namespace tuning::module19;

void defaults(Module& m) {
    const Places all = kRecords.all();
    m.set(all, kRising, {20, 80, 140, 200, 220, 250});
    m.set(all, kFalling, in_pairs({320, 240, 120, 40}));
    m.set(kRecords.range(11, 13), kRow72, {90, 6, -20, repeat(120, 4)});
    m.set(all, kPair100, {26, 26});
    m.set_words(all, {{112, 32}, {124, 64}, {148, repeat(64, 3)}});
}

void last_default_records(Module& m) {
    constexpr Field<int32_t, 37> kPastBand{12};
    // Reads record 17 as it stands, so its fields here must be set before this runs.
    m.set(kRecords.range(18, 31), kPastBand, m.get(kRecords[17], kPastBand));
}

Table video_falling() {
    // The groups give 1 + 1 + 2 + 9 + 8 + 1 = 22 rows, one per record.
    return in_pairs({{600, 500, 300, 100},
                     {500, 300, 200, 100},
                     repeat({500, 300, 120, 80}, 2),
                     repeat({500, 300, 100, 60}, 9),
                     repeat({300, 200, 100, 40}, 8),
                     {300, 100, 50, 0}});
}

}
