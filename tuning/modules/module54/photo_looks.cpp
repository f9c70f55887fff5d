// The calibrated points of the looks of preview and capture: white and the darkest reds.
#include "modules/module54/calibration.h"
#include "standins/module54/recipes.h"

namespace pq::tuning::module54 {
namespace {

Calibration with_white(int white, const std::vector<Colour>& darkest_reds) {
    Calibration calibration{.greys = {0, standin::module54::photo_mid_greys(white), white}};
    int step = 0;
    for (const Colour& red : darkest_reds) {
        calibration.others.push_back({{++step, 0, 0}, red});
    }
    return calibration;
}

}

Looks photo_looks() {
    return {{
        {with_white(1'022, {{63, 0, 0}, {114, 5, 0}, {174, 4, 7}})},
        {with_white(1'022, {{63, 0, 0}, {112, 4, 0}, {185, 1, 5}}),
         with_white(1'022, {{67, 0, 0}})},
        {with_white(1'023, {{64, 0, 0}, {114, 4, 0}, {174, 5, 5}})},
        {with_white(1'023, {{64, 0, 0}, {107, 6, 0}, {173, 8, 1}})},
        {with_white(1'021, {{64, 0, 0}, {117, 3, 3}, {175, 5, 8}}), with_white(1'022, {})},
        {with_white(1'023, {{64, 0, 0}, {113, 6, 0}, {177, 4, 7}})},
    }};
}

}
