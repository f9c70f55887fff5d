// Module 52: level records of 77 int32, four curves of eight points among them.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module52 {

inline constexpr LevelRecords kRecords = level_records(3'104'992, 3'104'996, 308);
inline constexpr Field<int32_t, 8> kCurveA{20}, kCurveB{52}, kCurveC{84}, kCurveD{156};

inline Table flat(int value) {
    return repeat(value, 8);
}

}
