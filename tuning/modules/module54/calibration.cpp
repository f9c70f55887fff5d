#include "modules/module54/calibration.h"

namespace pq::tuning::module54 {

std::vector<Sample> samples_of(const Calibration& calibration) {
    std::vector<Sample> samples;
    for (int step = 0; step < kSide; ++step) {
        const int level = calibration.greys[step];
        samples.push_back({{step, step, step}, {level, level, level}});
    }
    for (size_t hue = 0; hue < calibration.corners.size(); ++hue) {
        samples.push_back({kHueCorners.at(hue), calibration.corners[hue]});
    }
    samples.insert(samples.end(), calibration.others.begin(), calibration.others.end());
    return samples;
}

Lattice overlaid(Lattice lattice, const Calibration& calibration) {
    for (const Sample& sample : samples_of(calibration)) {
        lattice.at(index_of(sample.at)) = sample.colour;
    }
    return lattice;
}

}
