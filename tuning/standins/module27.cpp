/*
 * Turns a sparse set of points into a whole curve. Guides and calibrated values meet in one map
 * keyed by entry, which is then read out in order as the knots of a polyline. The other functions
 * return fixed guide lists of the kind that `fill` takes.
 */
#include "standins/module27.h"

#include <map>

namespace pq::tuning::standin::module27 {

Table fill(const std::vector<Entries>& calibrated, const Guides& guides) {
    constexpr int kIdentitySlope = 4;
    std::map<int, int> points;
    for (const Guide& guide : guides) {
        // The lift counts from four times the entry, so {110, 1} puts 4 * 110 + 1 = 441 at entry
        // 110.
        points[guide.entry] = kIdentitySlope * guide.entry + guide.lift;
    }
    // Runs after the guides so that its assignments overwrite theirs; the other way round, a guide
    // would displace a calibrated value.
    for (const Entries& entries : calibrated) {
        for (int i = 0; i < entries.values.size(); ++i) {
            points[entries.first + entries.step * i] = entries.values[i];
        }
    }

    std::vector<Knot> knots;
    knots.reserve(points.size());
    // The map iterates by rising entry, so the knots come out sorted whatever the order of the
    // inputs.
    for (const auto& [entry, value] : points) {
        knots.push_back({entry, value});
    }
    return polyline(knots);
}

Guides smooth_pet_guides() {
    return {{110, 1}, {115, -1}, {182, -1}, {192, 1}, {247, 1}};
}

Guides vivid_guides() {
    return {{96, 16}, {160, 13}, {244, 1}};
}

Guides vivid_plant_late_guides() {
    return {{96, -59}, {160, -49}, {224, -37}, {248, -22}};
}

Guides default_second_guides() {
    return {{75, -1}, {76, 0},  {114, 4}, {116, 4}, {117, 3}, {136, -1}, {162, -1},
            {163, 0}, {165, 0}, {166, 1}, {200, 1}, {227, 0}, {228, 1}};
}

Guides lifted_second_guides() {
    return {{48, 0}, {50, -1}, {74, -2}, {75, -1}, {78, -1}, {79, 0}, {82, 1}, {114, 4}};
}

}
