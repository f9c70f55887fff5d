// The two areas of module 17. An area's map is 17 rows of 16 words.
#include <algorithm>

#include "modules/module17/writers.h"

namespace pq::tuning::module17 {
namespace {

// A row that rises from `first` in steps of 8, times a gain in tenths; 256 at the most.
Table map_row(int first, int tenths) {
    return tabulate(16, [&](int j) { return std::min(256, ((first + 8 * j) * tenths + 5) / 10); });
}

// The gain climbs from 1.0 in the outer rows to 1.3 in rows 3 to 13.
Table boosted_map(int first) {
    return tabulate(17, [&](int row) { return map_row(first, 10 + std::min({row, 16 - row, 3})); });
}

Table default_map_row_1() {
    return {128, 130, 135, 137, 138, 143, 150, 152, 154, 160, 166, 173, 179, 186, 192, 198};
}

}

void default_areas(Module& m) {
    m.set(kAreas.all(), kAreaSwitches, {1, 1});

    m.set(kAreas[0], kAreaRamp, {100, 104, 108, 111, 113, 112, 115, 120, 122, 125, 128});
    m.set(kAreas[0], kAreaWeights,
          {0, 0, 32, 96, 160, 192, 224, 208, 208, 208, 224, 256, 256, 256, 224});
    m.set(kAreas[0], kAreaMap, repeat(map_row(32, 10), 17));

    m.set(kAreas[1], kAreaRamp, {36, 40, 44, 48, 51, 54, 56, 60, 64, 68, 72});
    m.set(kAreas[1], kAreaWeights,
          {118, 160, 192, repeat(224, 4), 240, 224, 192, 160, 128, 64, 32, 0});
    m.set(kAreas[1], kAreaMap, repeat(default_map_row_1(), 17));
}

void switch_areas_off(Module& m) {
    m.set(kAreas.all(), kAreaSwitches, {0, 0});
}

// The gain climbs to 1.4 in rows 4 to 12, and each row eases into 248.
void plant_areas(Module& m) {
    const Table rows{
        {128, 136, 144, 152, 160, 168, 176, 184, 192, 200, 208, 216, 224, 232, 240, 248},
        {141, 150, 158, 167, 176, 185, 194, 202, 211, 220, 229, 238, 239, 240, 242, 248},
        {154, 163, 173, 182, 192, 202, 211, 221, 230, 240, 241, 242, 243, 244, 245, 248},
        {166, 177, 187, 198, 208, 218, 229, 239, 240, 241, 242, 243, 244, 245, 246, 248},
        {179, 190, 202, 213, 224, 235, 238, 239, 240, 241, 242, 243, 244, 245, 246, 248},
    };
    const auto row = [&](int r) { return rows.slice(16 * std::min({r, 16 - r, 4}), 16); };
    m.set(kAreas[1], kAreaMap, tabulate(17, row));
}

// For blue sky, and for styled and video portraits.
void boosted_areas(Module& m) {
    m.set(kAreas[0], kAreaRamp, {104, 107, 110, 112, 115, 118, 121, 124, 126, 128, 130});
    m.set(kAreas[0], kAreaWeights, {32, 96, 160, 192, 224, repeat(256, 9), 224});
    m.set(kAreas[0], kAreaMap, boosted_map(32));

    m.set(kAreas[1], kAreaWeights,
          {118, 160, 192, 224, repeat(256, 5), 224, 192, 160, 128, 64, 32});
    m.set(kAreas[1], kAreaMap, boosted_map(128));
}

// The plain portrait scenes keep only the boosted weights and map of area 0.
void portrait_areas(Module& m) {
    boosted_areas(m);
    m.set(kAreas[0], kAreaSwitches, {1, 0});
    m.set(kAreas[0], kAreaRamp, {100, 104, 108, 112, 114, 118, 124, 128, 132, 136, 140});

    const Table lowered{map_row(128, 8).slice(0, 8), default_map_row_1().slice(8, 8)};
    m.set(kAreas[1], kAreaRamp, {32, 36, 38, 42, 48, 52, 56, 60, 64, 68, 72});
    m.set(kAreas[1], kAreaWeights, {118, 160, 192, 224, repeat(256, 10), 32});
    m.set(kAreas[1], kAreaMap, {repeat(map_row(128, 10), 12), repeat(lowered, 5)});
}

}
