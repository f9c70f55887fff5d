// The default values of module 0.
#include "modules/module0/module0.h"
#include "standins/module0.h"

namespace pq::tuning::module0 {
namespace {

void curves(Module& m) {
    m.set(kCurves.all(), kX, usual_abscissae());
    m.set(kCurves[0], kY, {10, 15, 15, 20, 20, 20, 15, 15, 20, 20});
    m.set(kCurves[1], kY, {140, 150, 150, 155, 160, 160, 165, 175, 185, 195});
    m.set(kCurves.pick({2, 4}), ordinates_from(0), {10, 20});
    m.set(kCurves.pick({3, 5}), ordinates_from(0), {15, 30});

    m.set(kLateCurves.all(), kX, usual_abscissae());
    m.set(kLateCurves.all(), ordinates_from(0), 3'072);

    m.set_words({
        {3'006'312, repeat(4'096, kPoints)},
        {3'006'396, {10, 10, 10, 10, 12, 15, 16, 17, 19, 21}},
        {3'006'436, {52, 52, 57, 61, 74, 82}},
        {3'008'856, repeat(6'144, kPoints)},
        {3'009'320, {300, 450, 600, 1'000, 1'500, 2'200}},
        {3'009'460, {38, 46, 52, 54, 54}},
        {3'009'536, 55},
        {3'009'544, 85},
        {3'015'072, repeat(4'096, 9)},
    });
}

void grid(Module& m) {
    m.set(kGridAxis, {10, 30, 50, 70, 80, 100, 130, 160, 250, 400, 600, 1'000, 1'600, 2'000});
    m.set(kGrid, {repeat({80, 75, 63, 60, 58, 55, 52, 48, 40, 30, 23, 20, 20, 15}, 2),
                  {85, 77, 70, 66, 63, 60, 56, 53, 47, 41, 31, 23, 22, 19},
                  {90, 80, 76, 71, 67, 64, 60, 57, 53, 48, 37, 26, 24, 23},
                  {110, 105, 95, 75, 72, 68, 65, 62, 58, 52, 40, 32, 30, 27},
                  {120, 110, 100, 81, 79, 76, 73, 71, 63, 58, 50, 42, 37, 31},
                  {130, 120, 105, 85, 83, 81, 78, 76, 72, 66, 58, 51, 42, 35},
                  {140, 135, 120, 90, 83, 81, 78, 76, 72, 66, 58, 51, 42, 35}});
}

void bundles(Module& m) {
    m.set_each(kBundles.all(), kBundleHead, {{1'250, 7'000}, {1'250, 6'000}});
    m.set(kBundles.all(), kBundleX, usual_abscissae());
    m.set(kBundles.all(), kBundleA, repeat(650, kPoints));
    m.set(kBundles[0], kBundleB, repeat(1'000, kPoints));
    m.set(kBundles[1], kBundleB, repeat(800, kPoints));
    m.set(kBundles.all(), kBundleC, repeat(4'000, kPoints));
}

void steps(Module& m) {
    m.set_each(kStepsA.range(0, 5), kStepY, {4'096, 20'480, repeat(32'768, 4)});
    m.set_each(kStepsA.range(0, 4), kStepX, ramp(20'000, 10'000, 5));
    m.set_each(kStepsB.all(), kStepY, {4'096, 20'480, repeat(32'768, 5)});
    m.set(kStepsB[4], kStepX, 50'000);
    m.set(ceilings(), i32{0}, 32'768);
}

}

void defaults(Module& m) {
    standin::module0::default_curves(m);
    standin::module0::default_parameters(m);
    m.set(kSquare, standin::module0::default_square());

    curves(m);
    grid(m);
    bundles(m);
    steps(m);
    m.set_words({
        {3'011'760, 10},
        {3'011'768, 20},
        {3'013'676, 16},
        {3'014'928, {20, 30, 50}},
        {3'015'820, {-4'000, -6'000}},
        {3'016'640, -5},
    });
}

}
