// Module 37: sixteen records of int32, keyed by a value that falls from 150 to 0.
#include "standins/module37.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Sets the records column by column: each call names some records, a byte offset within the
// record, and one value for all of them or one value per record. The defaults start with a bulk
// call and then overwrite single offsets. The variants form two families, one built on
// common_changes and one on quad_and_ispnn, and hdrvivid extends standardvideo. Shared helpers run
// first, so that the variant's own values win.
constexpr Records kRecords{.first = 112'928, .stride = 720, .count = 16};
constexpr Field<int32_t> kKey{0};

void defaults(Module& m) {
    standin::module37::defaults(m, kRecords);
    // Record i gets 150 - 10 * i, so record 15 ends at 0.
    m.set_each(kRecords.all(), kKey, ramp(150, -10, 16));
    m.set(kRecords.range(1, 8), i32{12}, 16);
    // Has to follow the call for records 1 to 8, which would otherwise put 16 back.
    m.set(kRecords[4], i32{12}, 14);
    m.set(kRecords.range(9, 15), i32{12}, 8);
    m.set(kRecords.pick({1, 2, 3, 5}), i32{16}, 48);
    m.set(kRecords.range(6, 8), i32{16}, 56);
    m.set(kRecords.all(), i32{160}, 7'000);
    // A list fills consecutive words: 5 goes to offset 168 and 768 to offset 172.
    m.set(kRecords.all(), i32{168}, {5, 768});
    m.set(kRecords.all(), i32{192}, {-52, 101});
    m.set(kRecords.all(), i32{232}, 1);
    m.set(kRecords.all(), i32{276}, 1);
}

// Common to preview, capture and video, but not to quad or the ispnn scenes.
void common_changes(Module& m) {
    m.set_each(kRecords.range(9, 10), i32{160}, {4'000, 5'000});
    m.set_each(kRecords.range(9, 10), i32{168}, {{10, 400}, {20, 400}});
    m.set(kRecords.pick({2, 3, 10}), i32{232}, 0);
}

void preview_and_capture(Module& m) {
    common_changes(m);
    // Writes offsets 12 and 16 together, which brings record 4 into line with the 16 and 48 that
    // records 1, 2, 3 and 5 have by default.
    m.set(kRecords[4], i32{12}, {16, 48});
    m.set(kRecords[6], i32{16}, 52);
    m.set_each(kRecords.range(9, 15), i32{12}, {12, 12, 5, 4, 2, 2, 2});
    m.set_each(kRecords.range(9, 15), i32{16}, {54, 54, 60, 60, 60, 60, 62});
    m.set_each(kRecords.all(), i32{24},
               {32, 22, 35, 35, 40, 20, 30, 44, 42, 47, 57, 20, 20, 20, 20, 20});
    m.set_each(kRecords.all(), i32{28},
               {30, 40, 30, 25, 30, 40, 40, 22, 25, 20, 20, 40, 40, 40, 40, 40});
    m.set(kRecords.pick({0, 1, 2, 3, 4, 9, 10}), i32{156}, 1);
    m.set(kRecords.all(), i32{176}, 2);
    m.set(kRecords.pick({0, 7, 8, 9, 10}), i32{180}, 1);
    m.set_each(kRecords.pick({7, 10}), i32{192}, {-35, -20});
    m.set(kRecords[9], i32{196}, 120);
    m.set(kRecords.range(3, 4), i32{276}, 0);
}

// The two differ at offset 24 alone.
void quad_and_ispnn(Module& m) {
    // Records 0 to 9 get 20 and record 10 gets 14, while records 11 to 15 keep the default 8.
    m.set_each(kRecords.range(0, 10), i32{12}, {repeat(20, 10), 14});
    m.set(kRecords.range(0, 5), i32{16}, 50);
    m.set(kRecords.pick({0, 1, 2, 3, 4, 6, 7, 8}), i32{20}, 6);
    m.set(kRecords.all(), i32{28}, 48);
    m.set(kRecords.range(0, 6), i32{32}, 60);
    // Record 7 is in neither call for offset 32, so its value there is unchanged.
    m.set_each(kRecords.range(8, 15), i32{32}, {70, 60, 50, repeat(20, 5)});
    m.set(kRecords.all(), i32{36}, 1);
    m.set(kRecords[7], i32{64}, {30, 30});
    m.set_each(kRecords.range(0, 7), i32{72}, {repeat(10, 4), repeat(20, 3), 30});
    m.set(kRecords.range(9, 15), i32{72}, 100);
    m.set(kRecords.range(0, 7), i32{376}, {640, 320, 640});
    m.set(kRecords.range(8, 15), i32{376}, {360, 320, 360});
}

void preview_quad(Module& m) {
    quad_and_ispnn(m);
    m.set_each(kRecords.range(0, 10), i32{24}, {repeat(75, 4), repeat(67, 3), 60, 45, 30, 27});
}

void ispnn(Module& m) {
    quad_and_ispnn(m);
    m.set_each(kRecords.range(0, 6), i32{24}, {repeat(50, 4), repeat(45, 3)});
    // Eight values for records 8 to 15: 30, 20, 18, then 16 five times. Record 7 is again passed
    // over.
    m.set_each(kRecords.range(8, 15), i32{24}, {30, 20, 18, repeat(16, 5)});
}

void standardvideo(Module& m) {
    common_changes(m);
    m.set(kRecords.range(4, 15), i32{12}, 16);
    m.set(kRecords.all(), i32{16}, 52);
    m.set(kRecords.pick({4, 5, 7, 8, 13}), i32{20}, 4);
    m.set_each(kRecords.all(), i32{24}, {repeat(110, 5), repeat(100, 6), repeat(50, 5)});
    m.set_each(kRecords.all(), i32{28}, {repeat(35, 7), repeat(40, 9)});
    m.set_each(kRecords.all(), i32{176}, {repeat(1, 6), repeat(2, 10)});
    m.set_each(kRecords.all(), i32{184}, {repeat(580, 6), repeat(430, 10)});
    // A single value writes just offset 192; the 101 at offset 196 stays.
    m.set(kRecords.all(), i32{192}, -30);
}

void hdrvivid(Module& m) {
    standardvideo(m);
    // Takes the place of 110 in records 1 to 4 and of 100 in records 5 to 10; record 0 stays at
    // 110 and records 11 to 15 at 50.
    m.set(kRecords.range(1, 10), i32{24}, 115);
}

const Registration kModule{{
    .number = 37,
    .extent = {kRecords.first, kRecords.end()},
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture},
                 {"preview_quad", preview_quad},
                 {"ispnn", ispnn},
                 {"standardvideo", standardvideo},
                 {"hdrvivid", hdrvivid}},
}};

}
}
