/*
 * Fills the curves and single words of one module in layers. `defaults` writes each record,
 * `preview` steps from that, and the video functions overwrite or nudge chosen records. Within a
 * function, broad writes come before the narrower ones that override them. Across functions,
 * `without_ispnn` has to follow `ispnn`, whose values it steps down from.
 */
#include "standins/module52.h"

#include "modules/module52.h"
#include "standins/nudge.h"

namespace pq::tuning::standin::module52 {

using namespace tuning::module52;

namespace {

// Shared so that the curve `hdrvivid` writes for records 6 and 9 stays equal to the default.
constexpr int kDefaultCurveA = 24;

}

void defaults(Module& m) {
    m.set(kRecords.all(), kCurveA, flat(kDefaultCurveA));
    m.set(kRecords.all(), kCurveB, flat(112));
    m.set(kRecords.all(), kCurveC, flat(208));
    m.set(kRecords.all(), kCurveD, flat(248));
    // Must follow the flat curve D above, which would otherwise wipe out this rise from 212 to
    // 240.
    m.set(kRecords[13], kCurveD, ramp(212, 4, 8));
    m.set_words(kRecords.all(), {{4, {240, 20, 20, 36}},
                                 {188, {72, 8'192, 12, 240, 12}},
                                 {244, 64},
                                 {252, 256},
                                 {292, {4'096, 160, 4'096}}});
    // Overrides the 240 just written to all records, so it has to come second.
    m.set(kRecords.range(18, 31), i32{4}, 256);
}

void preview(Module& m) {
    // Ordered by how readily a field is moved, not by offset: a record with reach 4 moves the
    // words at 4, 208, 212 and 216, and one with reach 15 moves the whole list.
    const Table open_fields{4, word_offsets(208, 5), 8, 12, 188, 16, 192, 196, 200, 228, 204};
    // How many of them each record moves.
    const Table reach{7, 8, 8, 8, 8, 15, 14, 14, 15, 13, 13, 11, 13, 12, 10, 12, 11, 8, 9, 4};
    nudge_leading(m, kRecords.range(0, 19), open_fields, reach, 2);
}

void ispnn(Module& m) {
    // The four words from 192 replace the default 8'192, 12, 240, 12.
    m.set_words(kRecords.range(0, 18), {{16, 32}, {192, {9'000, 16, 255, 16}}});
    m.set(kRecords.range(0, 17), i32{188}, 64);
}

void without_ispnn(Module& m) {
    m.set(kRecords.range(9, 18), i32{4}, {256, 28, 28});
    m.set(kRecords.range(15, 18), kCurveA, flat(22));
    m.set(kRecords.pick({5, 7, through(13, 18)}), kCurveB, flat(100));
    m.set(kRecords[13], kCurveC, flat(225));
    // Takes the 32 that `ispnn` wrote down to 30.
    nudge(m, kRecords.range(0, 4), 16, -2);
    // Steps the 16, 255, 16 of `ispnn` at 196 to 204 down to 15, 254, 15.
    nudge(m, kRecords.range(0, 18), word_offsets(196, 3), -1);
}

void standardvideo(Module& m) {
    m.set(kRecords[6], kCurveB, flat(100));
    m.set(kRecords.range(0, 8), i32{188}, 60);
    m.set(kRecords.range(15, 16), i32{188}, 78);
}

void hdrvivid(Module& m) {
    m.set(kRecords.pick({6, 9}), kCurveA, flat(kDefaultCurveA));
    m.set(kRecords[13], kCurveC, flat(215));
    m.set(kRecords.pick({9, 10, 13, 14}), kCurveD, flat(255));
    m.set(kRecords[11], kCurveD, flat(256));
    // One value for each of the 17 records: 64 except for 68 in record 10 and 76, 80, 88 in
    // records 14 to 16.
    m.set_each(kRecords.range(0, 16), i32{188}, {repeat(64, 10), 68, repeat(64, 3), 76, 80, 88});
    // At 292 this replaces the first of three default words; the two after it stay.
    m.set_words(kRecords[0], {{260, -9'000}, {292, 6'000}});
    m.set(kRecords[6], i32{16}, 30);
    m.set(kRecords.pick({0, 10, 16}), i32{192}, 8'500);
    m.set(kRecords[16], i32{196}, 14);
}

}
