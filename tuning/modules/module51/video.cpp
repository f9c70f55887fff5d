// Module 51 for video. The values that change from record to record are in grades.cpp.
#include "modules/level_ladders.h"
#include "modules/module51/module51.h"
#include "standins/module51.h"

namespace pq::tuning::module51 {
namespace {

constexpr Field<int32_t, 3> kTriple{400};
constexpr Field<int32_t, 9> kRun560{560};

void all_video(Module& m) {
    standin::module51::all_video(m);
    const Reals coefficients{7.24e-14,           -7.651622e-10,  5.74010942108e-05,
                             -0.000357783529592, -7.5911851e-09, 0.000703289937837,
                             -0.010362387975};
    m.set(kCoefficientsA, coefficients);
    m.set(kCoefficientsB, coefficients);
    m.set(kHeadWord, 12'800);
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set_each(kRecords.all(), i32{36}, {repeat(32, 19), repeat(80, 13)});
    m.set_words(kRecords.all(), {{40, 32}, {676, {64, 128, 190}}, {692, 100}});
    m.set_each(kRecords.range(0, 18), i32{128}, {repeat(50, 5), repeat(100, 6), repeat(200, 8)});
    m.set(kRecords.range(0, 18), i32{132}, 10);
    m.set(kRecords.range(1, 15), i32{256}, {128, 256});
    m.set(kRecords.range(19, 31), kTriple, {128, 1'536, 1'024});
    m.set(kRecords.range(21, 31), i32{696}, 64);
}

void without_ispnn(Module& m) {
    standin::module51::without_ispnn(m);
    all_video(m);
    m.set_each(kRecords.all(), kLevel, ladder::video());
    m.set(kRecords.pick({through(0, 8), 12, 13, 14, through(19, 31)}), i32{240}, 640);
    m.set(kRecords.all(), i32{368}, 56);
    m.set(kRecords.range(0, 6), kTriple, {256, 2'560, 2'048});
    m.set(kRecords.range(7, 9), kTriple, {256, 2'560, 48});
    m.set(kRecords.range(10, 14), kTriple, {256, 2'048, 48});
    m.set(kRecords[15], kTriple, {192, 1'200, 24});
    m.set(kRecords.range(16, 18), kTriple, {192, 1'536, 1'024});
    m.set(kRecords[6], i32{512}, 640);
    m.set(kRecords.range(21, 31), i32{596}, 8'192);
}

void hdr_branch(Module& m) {
    standin::module51::hdr_branch(m);
    without_ispnn(m);
    m.set(kRecords[15], i32{240}, 640);
    m.set(kRecords[0], kRun560, {1'536, repeat(200, 8)});
    m.set(kRecords[6], kRun560, {2'000, repeat(156, 8)});
    m.set(kRecords.range(9, 10), kRun560, {8'192, repeat(128, 8)});
    m.set(kRecords[11], kRun560, {2'000, repeat(200, 8)});
    m.set_each(kRecords.pick({0, 9, 10}), i32{596}, {2'048, 8'192, 8'192});
}

void standard_branch(Module& m) {
    standin::module51::standard_branch(m);
    without_ispnn(m);
    m.set_words(kRecords.range(9, 11), {{240, 640}, {512, 640}});
}

void all_stagger(Module& m) {
    m.set_each(kRecords.range(0, 5), i32{12}, {36, 36, 40, 35, 30, 45});
}

void all_ispnn(Module& m) {
    standin::module51::all_ispnn(m);
    all_video(m);
    m.set_each(kRecords.all(), kLevel, ladder::ispnn());
    m.set(kRecords.range(0, 18), kTriple, {256, 2'560, 2'048});
    m.set(kRecords[10], kTriple, {256, 2'048, 2'048});
    m.set(kRecords[17], kTriple, {192, 1'536, 1'024});
}

}

void hdrvivid(Module& m) {
    hdr_branch(m);
    grades::hdrvivid(m);
    m.set_words(kRecords[6], {{244, 1}, {280, 1}, {560, {4'096, 140, 140, 140}}});
    m.set_words(kRecords[11], {{200, 1}, {212, {1, 1}}});
}

void hdrvivid_stagger2exp(Module& m) {
    hdr_branch(m);
    grades::hdrvivid_stagger2exp(m);
    all_stagger(m);
    m.set_words(kRecords[6], {{240, {4'095, 2}}, {280, 0}, {512, 4'095}});
}

void standardvideo(Module& m) {
    standard_branch(m);
    grades::standardvideo(m);
}

void standardvideo_stagger2exp(Module& m) {
    standard_branch(m);
    grades::standardvideo_stagger2exp(m);
    all_stagger(m);
}

void standard_ispnn(Module& m) {
    all_ispnn(m);
    grades::standard_ispnn(m);
}

void video4k_ispnn(Module& m) {
    standard_ispnn(m);
    m.set(kRecords[4], i32{136}, 20);
    m.set(kRecords[7], kTriple, {256, 2'560, 48});
    m.set(kRecords[17], kTriple, {256, 2'560, 2'048});
}

void hdr_ispnn(Module& m) {
    all_ispnn(m);
    grades::hdr_ispnn(m);
    m.set(kRecords.pick({7, 9}), kTriple, {256, 2'560, 48});
    m.set(kRecords.range(10, 12), kTriple, {256, 2'048, 48});
    m.set(kRecords.range(13, 14), kTriple, {256, 2'560, 1'024});
    m.set(kRecords[15], kTriple, {256, 1'536, 1'024});
    m.set(kRecords.pick({8, 16, 18}), kTriple, {192, 1'536, 1'024});
}

}
