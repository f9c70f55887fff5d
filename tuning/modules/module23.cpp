// Module 23: a word that counts the records in use, then 32 records of int32, one per level.
#include "standins/module23.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

constexpr Field<int32_t> kInUse{83'768};
constexpr Records kRecords{.first = 83'772, .stride = 128, .count = 32};
constexpr Field<int32_t> kLevel{0};
constexpr Field<int32_t, 3> kSwitches{20};
constexpr Field<int32_t, 17> kParameters{40};

// The last record that capture uses.
constexpr int kTopRecord = 15;

void defaults(Module& m) {
    const Table top{2, 3, 1, 90, 160, 90, 90, 90, 95, 18, 40, 125, 0, 1, 0, 1, 1};
    m.set(kInUse, kRecords.count);
    m.set_each(kRecords.all(), kLevel,
               {{0, 50, 100, 200, 450, 600, 900, 1'200, 1'600, 2'400, 3'200, 4'000, 6'400},
                repeat(12'800, 19)});
    m.set_each(kRecords.all(), kSwitches, standin::module23::default_switches());
    m.set_each(kRecords.all(), kParameters, standin::module23::default_parameters(top));
    m.set(kRecords[kTopRecord], kParameters, top);
}

void capture(Module& m) {
    m.set(kInUse, kTopRecord + 1);
    m.set(kRecords[kTopRecord], i32{4}, 1'800'000);
    m.set(kRecords[kTopRecord], kParameters,
          {7, 7, 7, 255, 255, 0, 0, 0, 0, 31, 255, 255, 63, 2, 63, 2, 2});
}

// The two video branches agree everywhere but in records 7 and 8.
void both_video_branches(Module& m) {
    m.set_each(kRecords.range(10, 14), kLevel, {2'800, 3'200, 4'000, 5'600, 6'800});
    m.set(kRecords.range(0, 2), i32{52}, 20);
    m.set(kRecords.range(13, 14), i32{52}, 90);
    m.set(kRecords.range(13, 15), i32{56}, 155);
    m.set_each(kRecords.range(0, 6), i32{60}, {23, 23, 23, 20, 22, 25, 30});
    m.set_each(kRecords.range(9, 31), i32{60}, {50, 50, 55, 55, 60, repeat(75, 18)});
    m.set(kRecords.range(0, 3), i32{64}, 95);
    m.set_each(kRecords.range(10, 12), i32{72}, {105, 100, 95});
    m.set(kRecords.range(5, 6), i32{76}, 17);
    m.set(kRecords.range(9, 13), i32{76}, 18);
    m.set_words(kRecords[5], {{80, {30, 64}}, {96, 5}});
    m.set(kRecords[9], i32{104}, 1);
}

void standardvideo(Module& m) {
    both_video_branches(m);
    m.set_words(kRecords[7], {{52, 45}, {60, 45}, {76, 17}});
    m.set_words(kRecords[8], {{20, 1}, {76, 18}, {104, 1}});
}

void hdrvivid(Module& m) {
    both_video_branches(m);
    m.set(kRecords.range(7, 8), kSwitches, {1, 0, 0});
    m.set_words(kRecords.range(7, 8), {{56, {130, 30, 90, 90, 90}}, {80, {28, 50, 9, 1, 9, 1, 1}}});
    m.set(kRecords[7], i32{52}, 60);
    m.set(kRecords[8], i32{76}, 16);
}

const Registration kModule{{
    .number = 23,
    .extent = {kInUse.offset, kRecords.end()},
    .defaults = defaults,
    .variants = {{"capture", capture}, {"standardvideo", standardvideo}, {"hdrvivid", hdrvivid}},
}};

}
}
