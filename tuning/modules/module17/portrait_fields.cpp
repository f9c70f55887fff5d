// The parts of module 17 that only portrait scenes change.
#include "modules/module17/writers.h"
#include "standins/module17/standins.h"

namespace pq::tuning::module17 {
namespace {

Table styled_single_axis() {
    return {through(-10, 0),
            {1, 2, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 8, 8, 9, 10, 10, 11, 12, 12, 13}};
}

Table even_curve() {
    return ramp(12, 12, 15);
}

// In every portrait scene a record's axis runs evenly from -16 to 0; `upper` is the rest of it.
void set_axes(Module& m, const Places& records, const Table& upper) {
    m.set(records, kAxis, {through(-16, 0), upper});
}

void clear_thirty_records(Module& m) {
    m.set(kThirtyRecords.all(), kFirstFour, {0, 0, 0, 0});
}

void set_styled_single_blocks(Module& m) {
    m.set(kSingleBlocks.range(0, 1), kAxis, styled_single_axis());
    m.set(kSingleBlocks.range(0, 1), kCurve,
          {14, 29, 43, 58, 72, 79, 84, 91, 97, 108, 119, 122, 125, 134, 144});
}

// What the plain and the styled scenes have in common.
void set_still_fields(Module& m) {
    m.set(kPairBeforeBlocks, {384, 128});
    m.set(kArrays.all(), kArray, repeat(256, 17));
    m.set(kPairAfterArrays, {1, 1});
    clear_thirty_records(m);
    m.set(kSixGroups[0], kFirstFour, {20, 8, 20, 8});
    m.set(kSixGroups.range(1, 2), kFirstFour, {25, 10, 25, 10});
    m.set(kSixGroups[3], kFirstFour, {204, 102, 204, 102});
    m.set(kSixGroups.range(4, 5), kFirstFour, {256, 128, 256, 128});
    set_axes(m, kBlockRecords.range(14, 15), through(1, 16));
}

}

void default_portrait_fields(Module& m) {
    m.set(kPairBeforeBlocks, {320, 150});

    const Table start{14, 29, 43, 58, 72, 90};
    m.set(kSingleBlocks[0], kAxis, standin::default_axis_0(styled_single_axis()));
    m.set(kSingleBlocks[1], kAxis, standin::default_axis_1(styled_single_axis()));
    m.set(kSingleBlocks[2], kAxis, {through(-10, 0), {1, 2, 2, 2, 3, 3,  4,  5,  5,  6,  6,
                                                      6, 6, 6, 7, 9, 10, 11, 12, 12, 13, 13}});
    m.set(kSingleBlocks.pick({0, 2}), kCurve, {start, standin::default_curve_0_middle(), 162});
    m.set(kSingleBlocks[1], kCurve, {start, standin::default_curve_1_middle(), 125, 134, 144});

    m.set(kArrays.all(), kArray, {repeat(256, 9), repeat(204, 3), repeat(256, 5)});
    m.set(kThirtyRecords.all(), kFirstFour, {32, 32, 0, 32});
    m.set(kSixGroups[0], kFirstFour, {15, 4, 15, 4});
    m.set(kSixGroups.range(1, 2), kFirstFour, {20, 10, 20, 10});
    m.set(kSixGroups[3], kFirstFour, {160, 96, 160, 96});
    m.set(kSixGroups[4], kFirstFour, {192, 128, 160, 128});
    m.set(kSixGroups[5], kFirstFour, {256, 128, 160, 128});

    m.set(kBlockRecords.all(), kAxis,
          {{-10, -9, -8, -7, -6, -6, -5, -5, -4, -4, -3, -3, -2, -1, 0, 1, 1},
           {2, 2, 2, 2, 3, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9, 10}});
    m.set(kBlockRecords.all(), kCurve,
          {13, 26, 40, 53, 66, 79, 92, 101, 113, 126, 139, 151, 164, 176, 189});
    m.set(kBlockRecords.all(), kWordAfterBlock, 256);
}

void plain_portrait_fields(Module& m) {
    set_still_fields(m);

    const Table curve{12, 24, 36, 58, 66, 72, 84, 91, 97, 102, 112, 115, 125, 134, 144};
    m.set(kSingleBlocks[0], kAxis,
          patched(m.get(kSingleBlocks[0], kAxis),
                  {{0, through(-12, 1)}, {23, 7}, {25, 9}, {28, {10, 11}}, {31, 12}}));
    m.set(kSingleBlocks[1], kAxis,
          patched(m.get(kSingleBlocks[1], kAxis),
                  {{0, through(-12, 1)}, {19, 5}, {21, {6, 6}}, {31, 12}}));
    m.set(kSingleBlocks.range(0, 1), kCurve, patched(curve, {{0, {20, 41, 50, 62}}}));
    m.set(kSingleBlocks[2], kCurve, curve);

    set_axes(m, kBlockRecords.range(0, 11),
             {2, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 11, 11, 12, 13, 14});
    set_axes(m, kBlockRecords[12], standin::portrait_axis_12());
    set_axes(m, kBlockRecords[13], standin::portrait_axis_13());
    m.set(kBlockRecords.range(0, 4), kCurve, even_curve());
    m.set_each(kBlockRecords.range(5, 7), kCurve,
               standin::portrait_curves_5_to_7(even_curve(), curve));
    m.set(kBlockRecords.range(8, 15), kCurve, curve);
}

void styled_portrait_fields(Module& m) {
    set_still_fields(m);
    set_styled_single_blocks(m);
    m.set(kSingleBlocks[2], kCurve, even_curve());

    set_axes(m, kBlockRecords.range(0, 11), {1, 3, 5, 6, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12, 12, 13});
    set_axes(m, kBlockRecords[12], {1, 3, 5, 6, 6, 6, 7, 8, 9, 10, 11, 11, 12, 13, 13, 14});
    set_axes(m, kBlockRecords[13], {1, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15});
    m.set(kBlockRecords.range(0, 7), kCurve, even_curve());
    m.set(kBlockRecords[8], kCurve,
          {13, 26, 39, 51, 63, 74, 84, 95, 106, 117, 129, 139, 149, 160, 171});
    m.set(kBlockRecords[9], kCurve,
          {14, 28, 42, 53, 65, 76, 84, 94, 103, 114, 126, 133, 141, 151, 162});
    m.set(kBlockRecords.range(10, 15), kCurve,
          {16, 31, 47, 58, 69, 79, 84, 91, 97, 108, 119, 122, 125, 134, 144});
}

void video_portrait_fields(Module& m) {
    set_styled_single_blocks(m);
    clear_thirty_records(m);
}

}
