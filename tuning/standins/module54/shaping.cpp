#include "standins/module54/shaping.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "standins/recipes.h"

namespace pq::tuning::standin::module54 {
namespace {

// Hills and hollows reach seven steps, and lie far enough from the greys to leave them alone.
constexpr int kReachSquared = 7 * 7;
constexpr std::array<Point, kChannels> kHillTops{{{1, 14, 8}, {14, 1, 9}, {9, 14, 1}}};
constexpr Point kSkyBlue{2, 8, 14};

// In the blues or greens, clear of skin tones, and with enough of the channel to take away.
Point hollow_centre(int channel, int depth) {
    constexpr std::array<Point, kChannels> kLines{{{0, 6, 16}, {6, 0, 16}, {6, 16, 0}}};
    Point centre = kLines[channel];
    centre[channel] = depth / kCodesPerStep + 2;
    return centre;
}

int distance_squared(Point a, Point b) {
    int sum = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        sum += (a[channel] - b[channel]) * (a[channel] - b[channel]);
    }
    return sum;
}

// One shift per point, in the order of a lattice.
using Shifts = std::vector<Shift>;

// Draws one channel to `target` at `centre`, and less and less around it.
void pull(Shifts& shifts, int channel, Point centre, int target) {
    for (int i = 0; i < kPointCount; ++i) {
        const int nearness = kReachSquared - distance_squared(point_at(i), centre);
        if (nearness > 0) {
            int& shift = shifts[i][channel];
            shift = blend(shift, target, nearness * nearness, kReachSquared * kReachSquared);
        }
    }
}

void pull_to_corners(Shifts& shifts, const Lattice& from, const Calibration& calibration) {
    for (size_t hue = 0; hue < calibration.corners.size(); ++hue) {
        const Point corner = kHueCorners.at(hue);
        for (int channel = 0; channel < kChannels; ++channel) {
            pull(shifts, channel, corner,
                 calibration.corners[hue][channel] - from[index_of(corner)][channel]);
        }
    }
}

// Any colour is a grey plus some of one primary and some of one secondary.
std::array<int, kHueCount> hue_shares(Point point) {
    const auto [r, g, b] = point;
    std::array shares{r - std::max(g, b), g - std::max(r, b), b - std::max(r, g),
                      std::min(r, g) - b, std::min(r, b) - g, std::min(g, b) - r};
    for (int& share : shares) {
        share = std::max(share, 0);
    }
    return shares;
}

Shifts hue_shifts(const Recipe& recipe, const Table& greys) {
    Shifts shifts(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        const Point point = point_at(i);
        const auto shares = hue_shares(point);
        for (int channel = 0; channel < kChannels; ++channel) {
            int sum = 0;
            for (int hue = 0; hue < kHueCount; ++hue) {
                sum += shares[hue] * recipe.hues[hue][channel];
            }
            const int step = point[channel];
            shifts[i][channel] = greys[step] - input_level(step) + divide_rounded(sum, kLastStep);
        }
    }
    return shifts;
}

// No channel goes more than two codes beyond `white`.
Lattice shifted(Lattice lattice, const Shifts& shifts, int white) {
    const int ceiling = std::min(white + 2, kFullScale);
    for (int i = 0; i < kPointCount; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) {
            lattice[i][channel] = std::clamp(lattice[i][channel] + shifts[i][channel], 0, ceiling);
        }
    }
    return lattice;
}

// From a point's index to that of its neighbour with one step more of a channel.
constexpr std::array kStride{index_of({1, 0, 0}), index_of({0, 1, 0}), index_of({0, 0, 1})};

// More of a channel going in never gives less of it coming out.
void make_monotonic(Lattice& lattice) {
    for (int i = 0; i < kPointCount; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (point_at(i)[channel] > 0) {
                lattice[i][channel] =
                    std::max(lattice[i][channel], lattice[i - kStride[channel]][channel]);
            }
        }
    }
}

std::vector<bool> calibrated_points(const Calibration& calibration) {
    std::vector<bool> calibrated(kPointCount);
    for (const Sample& sample : samples_of(calibration)) {
        calibrated[index_of(sample.at)] = true;
    }
    return calibrated;
}

// The dips go where a line opens most flatly, so that they change least.
void add_dips(Lattice& lattice, int dips, const std::vector<bool>& calibrated) {
    std::vector<std::tuple<int, int, int>> openings;
    for (int i = 0; i < kPointCount; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (point_at(i)[channel] == 0 && !calibrated[i]) {
                const int rise = lattice[i + kStride[channel]][channel] - lattice[i][channel];
                openings.emplace_back(rise, i, channel);
            }
        }
    }
    std::sort(openings.begin(), openings.end());
    openings.resize(dips);
    for (const auto& [rise, i, channel] : openings) {
        lattice[i][channel] += rise + 1;
    }
}

Shifts halfway_back(const Lattice& lattice) {
    Shifts shifts(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        for (int channel = 0; channel < kChannels; ++channel) {
            const int input = input_level(point_at(i)[channel]);
            shifts[i][channel] = divide_rounded(input - lattice[i][channel], 2);
        }
    }
    return shifts;
}

int largest_gap(Colour a, Colour b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// Undoes the slightest departures from `first`, far from the sky blues first, until `count` remain.
void limit_departures(Lattice& second, const Lattice& first, int count,
                      const std::vector<bool>& calibrated) {
    std::vector<std::tuple<bool, int, int, int>> departures;
    for (int i = 0; i < kPointCount; ++i) {
        if (second[i] != first[i]) {
            departures.emplace_back(!calibrated[i], -largest_gap(second[i], first[i]),
                                    distance_squared(point_at(i), kSkyBlue), i);
        }
    }
    std::sort(departures.begin(), departures.end());
    for (size_t rank = count; rank < departures.size(); ++rank) {
        const int i = std::get<3>(departures[rank]);
        second[i] = first[i];
    }
}

}

Lattice first_word(const Recipe& recipe, const Calibration& calibration) {
    const Lattice identity = identity_lattice();
    Shifts shifts = hue_shifts(recipe, calibration.greys);
    pull_to_corners(shifts, identity, calibration);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (const int height = recipe.hill[channel]; height > 0) {
            pull(shifts, channel, kHillTops[channel], height);
        }
        if (const int depth = recipe.hollow[channel]; depth > 0) {
            pull(shifts, channel, hollow_centre(channel, depth), -depth);
        }
    }

    Lattice lattice = shifted(identity, shifts, calibration.greys[kLastStep]);
    make_monotonic(lattice);
    add_dips(lattice, recipe.dips, calibrated_points(calibration));
    for (int hue = 0; hue < recipe.unmoved; ++hue) {
        const int neighbour = index_of(kHueCorners.at(hue)) / kLastStep;
        lattice[neighbour] = identity[neighbour];
    }
    return lattice;
}

Lattice second_word(const Recipe& recipe, const Lattice& first, const Calibration& calibration) {
    Shifts shifts(kPointCount, {1, 1, 1});
    if (recipe.milder_second) {
        shifts = halfway_back(first);
    }
    pull_to_corners(shifts, first, calibration);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (recipe.split[channel] != 0) {
            pull(shifts, channel, kSkyBlue, recipe.split[channel]);
        }
    }

    Lattice second = overlaid(shifted(first, shifts, first.back()[0]), calibration);
    limit_departures(second, first, recipe.split_points, calibrated_points(calibration));
    return second;
}

}
