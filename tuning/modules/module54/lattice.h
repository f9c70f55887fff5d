// A colour lookup table: the output colour at each of 17 x 17 x 17 input colours.
#pragma once

#include <array>
#include <vector>

#include "layout/table.h"

namespace pq::tuning::module54 {

inline constexpr int kSide = 17;
inline constexpr int kLastStep = kSide - 1;
inline constexpr int kPointCount = kSide * kSide * kSide;
inline constexpr int kChannels = 3;
inline constexpr int kFullScale = 1'023;
inline constexpr int kCodesPerStep = 64;

// Red, green and blue: a point in steps of the lattice, a colour in 10-bit codes.
using Point = std::array<int, kChannels>;
using Colour = std::array<int, kChannels>;

// One colour per point, red varying fastest.
using Lattice = std::vector<Colour>;

constexpr int index_of(Point point) {
    return point[0] + kSide * (point[1] + kSide * point[2]);
}

constexpr Point point_at(int index) {
    return {index % kSide, index / kSide % kSide, index / (kSide * kSide)};
}

// The input that a step of the lattice stands for.
constexpr int input_level(int step) {
    return step == kLastStep ? kFullScale : kCodesPerStep * step;
}

constexpr Colour input_colour(Point point) {
    return {input_level(point[0]), input_level(point[1]), input_level(point[2])};
}

// Red, green, blue, yellow, magenta, cyan: the order of every list by hue.
inline constexpr int kHueCount = 6;
inline constexpr std::array<Point, kHueCount> kHueCorners{
    {{16, 0, 0}, {0, 16, 0}, {0, 0, 16}, {16, 16, 0}, {16, 0, 16}, {0, 16, 16}}};

Lattice identity_lattice();

// The words of a record: at each point the colour of `first`, then that of `second`, ten bits
// to a channel with red lowest.
Table packed(const Lattice& first, const Lattice& second);

}
