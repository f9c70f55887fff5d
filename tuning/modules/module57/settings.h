// Groups of calibrated words that the default, several variants or a stand-in have in common.
#pragma once

#include "modules/module57/layout.h"

namespace pq::tuning::module57 {

// The matrix of records 0 to 19 in the default image.
Table default_matrix();

// What the landscape leaves hold outside the matrix, alike in all records.
void set_landscape_words(Module& m);

// The words from +656 to +703 that the default has in records 0 to 18.
void set_default_656(Module& m, const Places& records);

// The words at +376, +384 and +388 that the default has in record 7.
void set_record7_376(Module& m, const Places& records);

// The default has these in records 3 to 5 (+28 in record 3 only); capture spreads them.
Patch capture_28();
Patch capture_536();

// What the preview nodes, and in part capture, set at the lowest levels.
Patch preview_28();
Patch preview_60();
Patch preview_656();
Patch preview_680();

// The three pairs that preview has at +536 and again at +568; the setter covers +528 to +595.
Table preview_pairs();
void set_preview_pairs(Module& m, const Places& records);

}
