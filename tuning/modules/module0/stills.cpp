// Module 0 in preview and capture.
#include "modules/module0/module0.h"

namespace pq::tuning::module0 {
namespace {

// Every variant in this file starts here.
void raise_bundles(Module& m) {
    m.set(kBundles.all(), kBundleHead, {1'500, 8'000});
    m.set(kBundles.all(), kBundleA, repeat(800, kPoints));
    m.set(kBundles[0], kBundleC, repeat(5'000, kPoints));
    m.set(kBundles[1], kBundleB, repeat(1'000, kPoints));
}

// What highres and moon go without.
void everyday_changes(Module& m) {
    m.set(kCurves.pick({2, 4}), ordinates_from(0), {26, 34});
    m.set(kCurves[3], ordinates_from(0), {30, 40});
    m.set(kCurves[5], ordinates_from(0), {40, 50});
    m.set(kLateCurves.all(), ordinates_from(0), 2'048);
    for (const Records& steps : {kStepsA, kStepsB}) {
        m.set_each(steps.range(0, 4), kStepY, {1'536, 2'048, 4'096, 6'144, 8'192});
    }
    m.set_words({
        {3'006'436, {35, 35, 35, 40, 55, 72}},
        {3'013'676, 15},
        {3'014'928, {40, 40, 60}},
        {3'015'072, {5'120, repeat(6'144, 8)}},
    });
}

Table highres_grid() {
    return {repeat({80, 75, 68, 64, 62, 58, 54, 50, 46, 38, 30, 26, 26, 22}, 2),
            {86, 78, 72, 68, 64, 62, 60, 58, 56, 50, 45, 43, 40, 40},
            {90, 80, 76, 71, 67, 64, 64, 64, 62, 60, 55, 53, 50, 50},
            {95, 90, 80, 75, 72, 72, 72, 72, 70, 68, 66, 66, 64, 64},
            {100, 95, 85, 81, 79, 78, 78, 76, 75, 75, 75, 75, 74, 74},
            repeat({110, 100, 90, 85, 83, 81, 80, 80, 78, 76, 76, 76, 76, 76}, 2)};
}

}

void preview_and_capture(Module& m) {
    raise_bundles(m);
    everyday_changes(m);
    m.set(kBundles[1], kBundleC, repeat(5'000, kPoints));
    m.set(kCurves[0], kY, {20, 20, 30, 30, 30, 30, 30, 15, 15, 10});
    m.set(kCurves[1], kY, {160, 170, 175, 185, 185, 180, 185, 185, 180, 180});
    m.set(kGrid, {{75, 70, 65, 60, 62, 58, 54, 47, 40, 30, 26, 26, 26, 22},
                  {80, 72, 65, 60, 64, 62, 54, 50, 46, 35, 26, 26, 26, 22},
                  {86, 78, 72, 68, 66, 64, 60, 58, 48, 35, 26, 26, 26, 26},
                  {90, 80, 76, 71, 67, 66, 72, 74, 74, 60, 40, 35, 35, 35},
                  {95, 90, 80, 75, 74, 74, 74, 76, 78, 70, 55, 45, 45, 45},
                  {100, 95, 85, 81, 79, 78, 78, 76, 78, 70, 60, 50, 45, 45},
                  {110, 100, 90, 85, 83, 81, 80, 80, 78, 70, 60, 57, 57, 57},
                  {110, 100, 90, 85, 83, 81, 80, 80, 78, 70, 65, 63, 63, 63}});
    m.set_words({
        {3'006'312, {2'048, 2'560, 3'584, 4'096, 4'096, 4'096, 5'120, 6'144, 6'144, 6'144}},
        {3'006'396, repeat(20, kPoints)},
        {3'008'856, {1'536, 2'048, 4'096, 4'096, 4'096, 4'096, 4'608, 5'632}},
        {3'009'320, {1'200, 1'200, 1'350, 1'800, 2'100, 2'300}},
        {3'009'536, 50},
        {3'009'544, 90},
        {3'011'760, 30},
        {3'011'768, 55},
    });
}

void preview_supernight(Module& m) {
    preview_and_capture(m);
    m.set_words({{3'014'652, repeat(200, 8)}, {3'014'764, repeat(200, 14)}, {3'014'820, 10}});
}

void capture_stagger2exp(Module& m) {
    preview_and_capture(m);
    apply_stagger_limits(m);
}

void preview_stagger2exp(Module& m) {
    capture_stagger2exp(m);
    m.set(kSquare, {{0, 400, 800, 1'000, 1'200, 1'500, 1'600},
                    {200, 600, 1'000, 1'200, 1'400, 1'700, 1'800},
                    {1'000, 1'400, 1'800, 2'000, 2'200, 2'300, 3'000},
                    {1'200, 1'600, 1'950, 2'100, 2'250, 2'350, 3'000},
                    {1'400, 1'800, 2'100, 2'200, 2'300, 2'400, 3'000},
                    {2'000, 2'100, 2'200, 2'400, 2'500, 2'700, 3'000},
                    {2'300, 2'300, 2'400, 2'700, 2'800, 3'000, 3'000}});
}

void preview_highres(Module& m) {
    raise_bundles(m);
    m.set(kCurves[0], kY, {15, 20, 30, 35, 30, 25, 20, 15, 15, 10});
    m.set(kCurves[1], kY, {160, 180, 190, 180, 180, 180, 185, 185, 180, 180});
    m.set(kGrid, highres_grid());
    m.set_words({
        {3'006'312, {2'048, 2'048, 3'072}},
        {3'006'396, repeat(20, kPoints)},
        {3'014'928, {5, 5}},
    });
}

void preview_moon(Module& m) {
    preview_highres(m);
    m.set(kCurves[1], ordinates_from(0), {140, 160, 180});
    m.set_words({{3'006'312, {3'072, 3'072}}, {3'006'396, {13, 18}}, {3'015'820, -3'000}});
}

void preview_scan(Module& m) {
    raise_bundles(m);
    everyday_changes(m);
    m.set(kCurves[0], kY, {10, 10, 10, 10, 15, 25, 20, 15, 15, 10});
    m.set(kCurves[1], kY, {10, 10, 25, 90, 100, 120, 120, 160, 180, 180});
    m.set(kLateCurves.pick({0, 2}), ordinates_from(2), repeat(4'096, 4));
    m.set(kGrid, highres_grid());
    m.set_words({
        {grid_cell(1, 4), {64, 62}},
        {grid_cell(2, 4), {66, 64, 60, 58, 58, 54}},
        {grid_cell(3, 5), {66, 66, 66, 66}},
        {grid_cell(4, 4), {74, 74, 74}},
    });
    m.set_words({
        {3'006'312, {16'384, 16'384, 16'384, 12'288, 10'240, 10'240, 8'192, 6'144, 6'144, 6'144}},
        {3'006'396, {repeat(1, 6), repeat(10, 4)}},
        {3'008'856, {1'024, 2'048, 3'072, 4'096, 4'096, 4'608, 5'120, 5'632}},
        {3'009'320, repeat(20, kPoints)},
        {3'009'440, repeat(10, kPoints)},
        {3'009'524, {20, 20, 20, 30, 45, 75, 80, 100, 120}},
    });
}

}
