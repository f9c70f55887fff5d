// Module 57 in the capture node and its modes.
#include "modules/module57/settings.h"
#include "modules/module57/writers.h"
#include "standins/module57/standins.h"

namespace pq::tuning::module57 {
namespace {

// What capture and its professional mode agree on.
void capture_common(Module& m) {
    m.set_words(kRecords.range(0, 4), {capture_28()});
    m.set_each(kRecords.range(0, 12), i32{48}, {4, 4, 4, 6, 8, 8, 10, 10, 12, 12, 12, 18, 18});
    m.set_each(kRecords.range(0, 12), i32{52}, {4, 8, 8, 10, 10, 10, 12, 15, 16, 16, 16, 20, 20});
    m.set_words(kRecords.range(0, 2), {preview_60(), {124, 48}});
}

void set_capture_levels(Module& m) {
    m.set_each(kRecords.range(7, 17), kLevel,
               {650, 1'000, 1'200, 1'600, 2'200, 2'800, 3'500, 6'400, repeat(12'800, 3)});
    m.set_each(kRecords.range(7, 14), kBand,
               bands({550, 800, 1'000, 1'400, 1'900, 2'500, 3'150, 4'950, 9'600}));
    m.set(kRecords.range(15, 17), kBand, {9'600, 12'800});
}

// Each pair of rows falls with the level until it is 6 throughout.
void set_capture_matrices(Module& m) {
    m.set(tuned_records(), kMatrix, repeat(6, kMatrixSize));

    set_row_pair(m, kRecords.range(0, 6), 0, {14, 20, 24, 28});
    set_row_pair(m, kRecords.range(7, 12), 0, {10, 15, 18, 18});
    set_row_pair(m, kRecords.range(13, 14), 0, {8, 10, 12, 18});

    set_row_pair(m, kRecords.range(0, 3), 1, {8, 10, 12, 12});
    set_row_pair(m, kRecords.range(4, 6), 1, {8, 8, 8, 8});

    set_row_pair(m, kRecords.range(0, 14), 2, {10, 12, 16, 20});

    set_row_pair(m, kRecords.range(0, 3), 3, {8, 10, 12, 20});
    set_row_pair(m, kRecords.range(4, 13), 3, {8, 10, 12, 14});
    set_row_pair(m, kRecords[6], 3, {6, 10, 12, 14});

    set_row_pair(m, kRecords.range(0, 3), 4, {10, 26, 26, 26});
    set_row_pair(m, kRecords.range(4, 6), 4, {10, 14, 20, 20});
    set_row_pair(m, kRecords.range(7, 11), 4, {10, 14, 15, 15});
    set_row_pair(m, kRecords.range(12, 14), 4, {8, 14, 15, 15});

    set_row_pair(m, kRecords.range(0, 7), 5, {8, 10, 15, 15});
    set_row_pair(m, kRecords.range(8, 9), 5, {6, 10, 15, 15});
    set_row_pair(m, kRecords[10], 5, {6, 8, 15, 15});
}

}

void capture(Module& m) {
    standin::module57::capture(m);
    capture_common(m);
    set_capture_levels(m);
    set_capture_matrices(m);

    m.set_words(kRecords.range(12, 14), {{28, 19}});
    m.set_words(kRecords[13], {{48, {12, 12}}});
    m.set(kRecords.range(0, 4), kSteps, {repeat(5, 8), repeat(2, 4)});
    m.set(kRecords.range(5, 9), kSteps, {repeat(8, 8), repeat(4, 4)});
    m.set(kRecords.range(10, 14), kSteps, repeat(8, kStepCount));
    m.set_words(kRecords.pick({6, 7, 9, 11, 12, 13, 14, 15}), {{124, 150}});
    m.set_words(kRecords.range(16, 17), {{124, 48}});

    set_twin_triples(m, kRecords[0], repeat(256, 3));
    set_twin_triples(m, kRecords.range(1, 4), repeat(255, 3));
    set_twin_triples(m, kRecords.range(5, 7), {256, 256, 128});
    m.set_words(kRecords.pick({8, 9, 11, 12, 13}), {{148, 128}, {164, 128}});

    m.set_words(kRecords[8], {{428, {133, 160, 192}}});
    m.set_words(kRecords[15], {{396, 8}, {420, 16}, {444, 8}});
    m.set_words(kRecords.range(16, 18),
                {{396, 8}, {404, {60, 120, 152}}, {420, 8}, {444, 8}, {464, {50, 50}}});

    m.set_words(kRecords.range(0, 1), {preview_656(), preview_680()});
    set_default_656(m, kRecords[19]);
}

void capture_highres_and_quad(Module& m) {
    const Table low_levels{
        {30, 36, 72, 96}, {24, 48, 72, 96}, {24, 30, 60, 90},
        {24, 48, 72, 96}, {24, 48, 60, 60}, {30, 60, 72, 96},
    };
    m.set(kRecords.range(0, 11), kMatrix, doubled_rows(low_levels));
    set_row_pair(m, kRecords[4], 5, {30, 30, 72, 96});
    set_row_pair(m, kRecords.range(6, 11), 0, {18, 36, 72, 96});
    set_row_pair(m, kRecords.range(9, 11), 2, {24, 36, 75, 90});
    set_row_pair(m, kRecords.range(9, 11), 5, {24, 60, 72, 96});

    const Table between{
        {18, 36, 72, 96}, {18, 36, 72, 96}, {18, 36, 75, 75},
        {18, 36, 72, 96}, {18, 45, 75, 90}, {18, 36, 72, 72},
    };
    m.set(kRecords[12], kMatrix, doubled_rows(between));

    const Table high_levels{
        {6, 12, 24, 32}, {6, 12, 24, 32}, {6, 12, 25, 25},
        {6, 12, 24, 32}, {6, 12, 18, 20}, {6, 12, 24, 24},
    };
    m.set(kRecords.range(13, 19), kMatrix, doubled_rows(high_levels));
    set_row_pair(m, kRecords.range(16, 19), 2, {6, 12, 18, 20});
}

void capture_professional(Module& m) {
    capture_common(m);
    m.set_words(kRecords.range(13, 19), {{48, {22, 20}}});

    m.set(kRecords.range(0, 9), kSteps, repeat(8, kStepCount));
    m.set(kRecords.range(10, 11), kSteps, {repeat(8, 8), 16, 18, 20, 8});
    m.set(kRecords.range(12, 19), kSteps, {repeat(8, 8), 20, 22, 20, 16});
    set_twin_triples(m, kRecords.range(0, 5), repeat(256, 3));

    m.set(kRecords.range(0, 14), kMatrix, repeat({4, 6, 6, 4}, 12));
    m.set(kRecords[15], kMatrix, repeat(2, kMatrixSize));
    m.set(kRecords[16], kMatrix, repeat(1, kMatrixSize));

    m.set_words(kRecords.range(0, 12), {{496, {4, 8, 5, 15}}});
    m.set_words(kRecords.range(13, 14), {{496, {4, 8, 5, 10}}});
    m.set_words(kRecords.range(0, 2), {capture_536()});
    // Record 11 keeps its default.
    m.set_words(kRecords.pick({through(0, 10), 12}), {{704, 4'096}, {740, 4'096}});
}

}
