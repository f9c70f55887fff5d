// Module 4: sixteen keyed records of int32, and scattered parameters after them.
#include "standins/module4.h"

#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Writes the records in bulk first and then single columns over them, by offset within the record;
// video does the same on top of the defaults. The parameters outside the records are set by
// absolute address.
constexpr Records kRecords{.first = 107'972, .stride = 44, .count = 16};
constexpr Field<int32_t, 2> kPair{0};
constexpr Field<int32_t> kKey{32};

void defaults(Module& m) {
    standin::module4::default_records(m, kRecords);
    standin::module4::default_parameters(m);
    m.set_each(kRecords.all(), kKey,
               {{512, 768, 1'024}, standin::module4::default_middle_keys(), 1'048'576});
    m.set(kRecords.all(), i32{28}, 2);
}

void video(Module& m) {
    standin::module4::video_records(m, kRecords);
    m.set_each(kRecords.all(), kPair, {repeat({8, 16}, 9), {10, 20}, repeat({12, 24}, 6)});
    m.set_each(kRecords.range(0, 7), i32{16}, {73, 73, 72, 64, 64, 50, 50, 40});
    m.set(kRecords[15], i32{16}, 30);
    m.set_each(kRecords.pick({0, 13, 14, 15}), i32{20}, {192, 180, 172, 160});
    m.set(kRecords.all(), i32{24}, 15);
    m.set(kRecords.range(0, 9), i32{28}, 1);
    m.set(kRecords.range(12, 15), i32{28}, 1);
    // The ramp gives records 3 to 8 the keys 1'536 to 4'096, and the list carries on from 6'144 in
    // record 9 to 32'768 in record 14.
    m.set_each(kRecords.range(3, 14), kKey,
               {ramp(1'536, 512, 6), {6'144, 8'192, 11'264, 14'336, 17'920, 32'768}});
    // Each list runs on in steps of four bytes: the pair at 112'860 ends before 112'868, which is
    // left alone.
    m.set_words({
        {109'028, {200, 160, 160}},
        {109'404, {200, 160, 160}},
        {109'784, {160, 160}},
        {112'812, 1},
        {112'824, 150},
        {112'832, 145},
        {112'860, {0, 10}},
        {112'872, {0, 10, 200, 160, 160, 200, 200}},
        {112'904, {1'536, 0, 128}},
    });
}

const Registration kModule{{.number = 4, .defaults = defaults, .variants = {{"video", video}}}};

}
}
