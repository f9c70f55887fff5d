// Module 51: a head of two coefficient sets and a word, then level records of 175 int32.
#pragma once

#include "modules/level_records.h"

namespace pq::tuning::module51 {

inline constexpr Field<double, 7> kCoefficientsA{202'280}, kCoefficientsB{202'336};
inline constexpr Field<int32_t> kHeadWord{202'392};
inline constexpr LevelRecords kRecords = level_records(202'396, 202'400, 700);

// stills.cpp
void preview(Module& m);
void preview_thirdparty(Module& m);
void capture(Module& m);

// video.cpp
void hdrvivid(Module& m);
void hdrvivid_stagger2exp(Module& m);
void standardvideo(Module& m);
void standardvideo_stagger2exp(Module& m);
void standard_ispnn(Module& m);
void video4k_ispnn(Module& m);
void hdr_ispnn(Module& m);

// grades.cpp: the part of each video variant that is tuned record by record.
namespace grades {
void hdrvivid(Module& m);
void hdrvivid_stagger2exp(Module& m);
void standardvideo(Module& m);
void standardvideo_stagger2exp(Module& m);
void standard_ispnn(Module& m);
void hdr_ispnn(Module& m);
}

}
