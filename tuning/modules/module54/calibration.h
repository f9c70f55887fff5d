// The calibrated points of the lookup tables. Stand-ins fill the space between them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modules/module54/lattice.h"

namespace pq::tuning::module54 {

struct Sample {
    Point at;
    Colour colour;
};

struct Calibration {
    // The level of all three channels at each step from black to white.
    Table greys;
    // The colours at `kHueCorners`, or none.
    std::vector<Colour> corners{};
    // Further points, and greys that are not quite neutral.
    std::vector<Sample> others{};
};

// All the points of a calibration; of two at one place the later holds.
std::vector<Sample> samples_of(const Calibration& calibration);

Lattice overlaid(Lattice lattice, const Calibration& calibration);

// What one record does to colours. Most records hold the same lattice in both words.
struct Look {
    Calibration first;
    std::optional<Calibration> second{};
};

// A use case fills records 1 to 6 with looks of its own.
inline constexpr int kLookCount = 6;
using Looks = std::array<Look, kLookCount>;

Looks photo_looks();
Looks video_looks();
Looks hdr_looks();
Looks thirdparty_looks();

}
