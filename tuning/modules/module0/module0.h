// Module 0: int32 throughout; curves of ten points and single parameters between them.
#pragma once

#include "layout/definition.h"

namespace pq::tuning::module0 {

inline constexpr int kPoints = 10;

// Most curves are ten abscissae followed by ten ordinates.
inline constexpr Field<int32_t, kPoints> kX{0}, kY{40};
inline constexpr Records kFallingCurve{.first = 3'005'444, .stride = 80, .count = 1};
inline constexpr Records kCurves{.first = 3'005'672, .stride = 80, .count = 6};
inline constexpr Records kLateCurves{.first = 3'015'496, .stride = 80, .count = 4};

constexpr i32 ordinates_from(int point) {
    return {kY.offset + 4 * point};
}

// Two single values, then three curves over one set of abscissae.
inline constexpr Records kBundles{.first = 3'012'532, .stride = 168, .count = 2};
inline constexpr Field<int32_t, 2> kBundleHead{0};
inline constexpr Field<int32_t, kPoints> kBundleX{8}, kBundleA{48}, kBundleB{88}, kBundleC{128};

// Eight rows over one axis of fourteen columns.
inline constexpr Field<int32_t, 14> kGridAxis{3'008'312};
inline constexpr Field<int32_t, 8 * 14> kGrid{3'008'368};

constexpr int grid_cell(int row, int column) {
    return kGrid.offset + 4 * (14 * row + column);
}

// Two lists of up to seven pairs: an ordinate, then an abscissa.
inline constexpr Records kStepsA{.first = 3'013'368, .stride = 8, .count = 7};
inline constexpr Records kStepsB{.first = 3'013'528, .stride = 8, .count = 7};
inline constexpr Field<int32_t> kStepY{0}, kStepX{4};

// Words that hold the same value as the top of those lists.
inline Places ceilings() {
    return {{3'013'088, 3'013'248, 3'013'256, 3'013'684, 3'013'696}};
}

// Seven rows of seven.
inline constexpr Field<int32_t, 7 * 7> kSquare{3'016'080};

inline Table usual_abscissae() {
    return {0, 20, 40, 50, 60, 70, 90, 100, 120, 140};
}

inline Table low_abscissae() {
    return {-10, 0, 10, 20, 40, 60, 80, 100, 120, 140};
}

// What the four stagger2exp modes have in common.
inline void apply_stagger_limits(Module& m) {
    m.set_words({{3'006'312, repeat(12'288, kPoints)}, {3'008'856, repeat(16'384, kPoints)}});
    m.set(ceilings(), i32{0}, 16'384);
    m.set(kStepsA[5], kStepY, 16'384);
    m.set(kStepsB.range(5, 6), kStepY, 16'384);
}

void defaults(Module& m);

// stills.cpp
void preview_and_capture(Module& m);
void preview_highres(Module& m);
void preview_moon(Module& m);
void preview_scan(Module& m);
void preview_supernight(Module& m);
void preview_stagger2exp(Module& m);
void capture_stagger2exp(Module& m);

// video.cpp
void video(Module& m);
void video_aperture(Module& m);
void video_stagger2exp(Module& m);
void video_thirdparty(Module& m);

}
