#include "modules/module19.h"

#include "standins/module19.h"

namespace pq::tuning::module19 {
namespace {

Table usual_rise() {
    return {30, 120, 130, 220, 230, 240};
}

Table low_rise() {
    return {10, 32, 96, 128, 196, 225};
}

Table usual_row72() {
    return {100, 8, -25, repeat(128, 4)};
}

void defaults(Module& m) {
    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.range(0, 17), kBand,
               bands({{50, 75, 125, 175, 250, 350, 450, 550, 650, 750},
                      {1'000, 1'400, 1'900, 2'500, 3'150, 4'250, 5'700, 7'200, 10'400}}));
    m.set(kRecords.range(18, 31), kBand, {10'400, 12'800});

    standin::module19::defaults(m);
    m.set(kRecords.range(0, 2), kRising, usual_rise());
    m.set(kRecords.pick({through(0, 10), through(14, 17)}), kRow72, usual_row72());
    m.set_words(kRecords.range(0, 17), {{12, 500}, {108, 100}, {120, 64}, {128, repeat(64, 5)}});
    m.set(kRecords[2], i32{64}, 80);
    m.set(kRecords.range(3, 6), i32{104}, 20);
    m.set_words(kRecords[11], {{68, 80}, {84, 128}, {92, 128}, {104, 20}});
    m.set(kRecords[12], i32{64}, 80);
    m.set_words(kRecords[13], {{88, 128}, {96, 128}});
    m.set(kRecords[14], kPair100, {20, 20});
    standin::module19::last_default_records(m);
    m.set(kRecords.range(18, 21), kRow72, usual_row72());
}

void preview(Module& m) {
    m.set(kRecords[0], kFlag, 1);

    m.set(kRecords.range(0, 22), kRising, usual_rise());
    m.set(kRecords.range(16, 19), kRising, low_rise());

    m.set(kRecords.range(0, 1), kFalling, in_pairs({400, 250, 200, 100}));
    m.set(kRecords[2], kFalling, in_pairs({350, 220, 100, 80}));
    m.set(kRecords.range(3, 15), kFalling, in_pairs({300, 200, 100, 80}));
    m.set(kRecords[16], kFalling, in_pairs({100, 50, 20, 10}));
    m.set(kRecords.range(17, 20), kFalling, in_pairs({50, 20, 10, 10}));
    m.set(kRecords.range(21, 22), kFalling, in_pairs({450, 350, 100, 50}));

    m.set(kRecords.range(11, 13), kRow72, usual_row72());
    m.set(kRecords.range(17, 19), i32{84}, repeat(100, 4));
    m.set(kRecords.range(0, 19), kPair100, {20, 20});
    m.set(kRecords[22], i32{104}, 32);
    m.set_each(kRecords.range(0, 19), i32{112}, {repeat(0, 18), 64, 64});
    m.set_words(kRecords.range(0, 19), {{124, 32}, {148, 192}});
    m.set_each(kRecords.range(0, 19), i32{152}, {repeat(2, 11), repeat(0, 9)});
}

// What all capture modes share: 18 records with bands of their own.
void capture_common(Module& m) {
    const Places used = kRecords.range(0, 17);
    m.set(kRecords.in_use, 18);
    m.set(kRecords[0], kFlag, 1);
    m.set_each(used, kBand,
               bands({{50, 100, 200, 300, 400, 600, 800, 1'000, 1'200, 1'600},
                      {2'200, 2'800, 3'600, 4'500, 5'500, 6'600, 8'000, 10'000, 12'800}}));
    m.set(used, kRising, usual_rise());
    m.set(kRecords.range(11, 12), kFalling, in_pairs({160, 90, 50, 20}));
    m.set(kRecords.range(13, 14), kFalling, in_pairs({150, 80, 40, 20}));
    m.set(kRecords.range(15, 17), kFalling, in_pairs({300, 250, 50, 30}));
    m.set(used, kRow72, usual_row72());
    m.set(used, kPair100, {20, 20});
    m.set_words(used, {{112, 0}, {124, 32}});
}

void capture(Module& m) {
    capture_common(m);
    m.set_each(kRecords.range(0, 10), kFalling,
               {{450, 400, 350, 300, 250, 200, 100, 80},
                {400, 350, 300, 250, 200, 150, 80, 50},
                {400, 350, 300, 250, 200, 150, 80, 50},
                {350, 300, 250, 200, 150, 100, 50, 50},
                {300, 250, 200, 150, 100, 100, 50, 50},
                {250, 200, 150, 100, 80, 80, 50, 50},
                {200, 200, 150, 100, 80, 80, 50, 50},
                {250, 200, 150, 100, 80, 80, 50, 50},
                {200, 200, 100, 100, 60, 60, 50, 40},
                {200, 200, 100, 100, 60, 60, 40, 40},
                {200, 200, 100, 100, 50, 50, 30, 30}});
    m.set(kRecords.range(0, 16), kPair100, {22, 22});
    m.set(kRecords.range(0, 17), i32{148}, {192, 8});
}

void capture_professional(Module& m) {
    capture_common(m);
    m.set(kRecords.range(0, 3), kFalling, in_pairs({200, 150, 100, 50}));
    m.set(kRecords[4], kFalling, in_pairs({180, 120, 80, 50}));
    m.set(kRecords.range(5, 6), kFalling, in_pairs({180, 120, 70, 40}));
    m.set(kRecords[7], kFalling, in_pairs({180, 100, 60, 30}));
    m.set(kRecords.range(8, 9), kFalling, in_pairs({160, 100, 60, 20}));
    m.set(kRecords[10], kFalling, m.get(kRecords[11], kFalling));
    m.set(kRecords.range(0, 17), i32{148}, repeat(64, 3));
}

void ispnn(Module& m) {
    m.set(kRecords.in_use, kLevelRecordCount);
    m.set(kRecords[2], kFlag, 1);

    m.set(kRecords.range(0, 16), kRising, low_rise());
    m.set(kRecords[0], i32{36}, 255);
    m.set(kRecords.range(17, 21), kRising, {10, 32, 120, 220, 230, 240});
    m.set_each(kRecords.range(0, 21), kFalling, standin::module19::video_falling());

    m.set(kRecords.range(11, 13), kRow72, usual_row72());
    m.set_each(kRecords.range(0, 16), kPair100,
               in_pairs({32, 28, 24, 24, 22, 20, 20, 18, 16, repeat(14, 7), 18}));
    m.set(kRecords.range(0, 16), i32{112}, 0);

    m.set(kRecords.range(0, 10), i32{148}, {320, 0, 0});
    m.set(kRecords.range(11, 20), i32{148}, {320, 16, 0});
    m.set(kRecords.range(21, 31), i32{148}, {192, 16, 0});
}

void hdrvivid_and_stagger2exp(Module& m) {
    ispnn(m);
    m.set(kRecords.range(0, 16), i32{128}, {100, 32});
}

void standardvideo(Module& m) {
    hdrvivid_and_stagger2exp(m);
    m.set(kRecords.range(11, 13), kPair100, {12, 12});
}

const Registration kModule{{
    .number = 19,
    .defaults = defaults,
    .variants = {{"preview", preview},
                 {"capture", capture},
                 {"capture_professional", capture_professional},
                 {"ispnn", ispnn},
                 {"hdrvivid_and_stagger2exp", hdrvivid_and_stagger2exp},
                 {"standardvideo", standardvideo}},
}};

}
}
