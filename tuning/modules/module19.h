// Module 19: 32 records of 40 int32, each serving a band of levels.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module19 {

inline constexpr LevelRecords kRecords = level_records(1'525'116, 1'525'120, 160);

inline constexpr Field<int32_t> kFlag{0};
inline constexpr Field<int32_t, 6> kRising{16};
inline constexpr Field<int32_t, 8> kFalling{40};  // as a rule four pairs of equal values
inline constexpr Field<int32_t, 7> kRow72{72};
inline constexpr Field<int32_t, 2> kPair100{100};

}
