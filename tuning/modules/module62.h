// Module 62: level records that mix int32, 16-bit and byte fields. Several fields come twice, 312
// bytes apart.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module62 {

inline constexpr LevelRecords kRecords = level_records(2'983'064, 2'983'068, 652);
inline constexpr Field<int32_t, 2> kPairA{44}, kPairB{356};

// Bytes that fall from about 64 to 0.
inline constexpr u8 kFalloffA{52}, kFalloffB{364};

inline constexpr Field<int16_t, 2> kShortPairA{96}, kShortPairB{408};

}
