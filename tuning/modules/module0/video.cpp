// Module 0 in video. The standard and the HDR branch share every variant.
#include "modules/module0/module0.h"
#include "standins/module0.h"

namespace pq::tuning::module0 {
namespace {

void curves(Module& m) {
    m.set(kFallingCurve.all(), kX, {120, 100, 90, 70, 60, 50, 40, 20, 0, -20});
    m.set(kFallingCurve.all(), kY, {0, 0, 0, -4, -8, -12, -16, -29, -44, -49});

    m.set(kCurves.range(0, 1), kX, {-10, 0, 10, 20, 40, 60, 80, 100, 140, 150});
    m.set(kCurves.range(2, 5), kX, {-20, 0, 20, 40, 50, 60, 70, 90, 100, 140});
    m.set_each(kCurves.all(), kY, standin::module0::video_ordinates());

    m.set(kLateCurves.all(), kX, {-20, -10, 0, 20, 40, 50, 60, 70, 90, 100});
    m.set(kLateCurves.all(), kY,
          {1'024, 2'048, 3'072, 4'096, 4'096, 4'096, 4'608, 5'120, 6'144, 6'144});

    m.set(kBundles.all(), kBundleA, {300, repeat(400, 9)});
    m.set(kBundles.all(), kBundleB, {600, repeat(650, 9)});
    m.set(kBundles[0], i32{kBundleHead.offset}, 750);

    m.set_words({
        {3'008'856, {2'048, 3'072, 4'096, 5'120}},
        {3'012'248, {20, 40, 55, 70, 80, 90, 100, 120, 140}},
        {3'012'360, {30, 40, 45, 60, 75, 90}},
        {3'012'476, repeat(110, kPoints)},
        {3'012'520, {2'048, 3'072, 4'096}},
    });
}

void grid(Module& m) {
    standin::module0::video_grid_cells(m);
    m.set_words({
        {grid_cell(2, 7), {56, 52, 46, 36, 28, 23}},
        {grid_cell(4, 0), {95, 90, 80}},
        {grid_cell(4, 6), 64},
        {grid_cell(4, 10), {42, 32, 24, 20}},
        {grid_cell(5, 6), {68, 66, 64}},
        {grid_cell(5, 11), {40, 30, 22}},
        {grid_cell(6, 5), {78, 72, 70, 68}},
        {grid_cell(6, 13), 24},
        {grid_cell(7, 5), {78, 72, 70, 68}},
    });
}

void every_mode(Module& m) {
    standin::module0::video_parameters(m);
    curves(m);
    grid(m);
}

void all_but_thirdparty(Module& m) {
    m.set_words({{3'011'760, 30}, {3'011'768, 55}, {3'016'640, -10}});
}

void all_but_stagger2exp(Module& m) {
    m.set(kStepsA.range(2, 3), kStepY, 25'600);
    m.set(kStepsA[6], kStepY, 32'768);
    m.set_each(kStepsA.range(3, 5), kStepX, {40'000, 50'000, 60'000});
    m.set(kStepsB.range(2, 4), kStepY, 25'600);
    m.set(kStepsB[4], kStepX, 41'667);
}

}

void video(Module& m) {
    every_mode(m);
    all_but_thirdparty(m);
    all_but_stagger2exp(m);
}

void video_aperture(Module& m) {
    video(m);
    m.set_words({
        {3'006'312, {repeat(3'072, 5), repeat(2'048, 5)}},
        {grid_cell(4, 10), {48, 36, 32, 30}},
        {grid_cell(5, 10), {52, 42, 36, 30}},
        {grid_cell(6, 13), 30},
        {3'008'856, {2'048, 3'072, repeat(4'096, 8)}},
        {3'009'460, {40, 52, 56, 56, 56}},
    });
}

void video_stagger2exp(Module& m) {
    every_mode(m);
    all_but_thirdparty(m);
    apply_stagger_limits(m);
    for (const Records& steps : {kStepsA, kStepsB}) {
        m.set(steps.range(1, 4), kStepY, 16'384);
    }
}

void video_thirdparty(Module& m) {
    every_mode(m);
    all_but_stagger2exp(m);
    m.set_words({
        {grid_cell(4, 6), {68, 68}},
        {grid_cell(5, 4), {80, 80, 80, 76, 70}},
        {grid_cell(6, 5), {80, 80, 76, 70}},
        {grid_cell(7, 5), {80, 80, 76, 70}},
    });
}

}
