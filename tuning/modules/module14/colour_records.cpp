// The 31 records of module 14, each a colour matrix for one white point.
#include "modules/module14/parts.h"
#include "standins/module14.h"

namespace pq::tuning::module14 {
namespace {

namespace standin = tuning::standin::module14;

constexpr Records kRecords{.first = 229'140, .stride = 372, .count = 31};

// A record holds its matrix and its white point four times over. A matrix is two 3 x 3 halves,
// in units of 1/1024; a row of the first and the same row of the second sum to one.
constexpr int kCopies = 4;
constexpr Field<int32_t, 18 * kCopies> kMatrices{0};
constexpr Field<int16_t, 2 * kCopies> kWhitePoints{288};
constexpr Field<int32_t, 4> kGroupA{304}, kGroupB{320};

// The records that scenes tune; the other six always keep their defaults.
Places tuned_records() {
    return kRecords.pick({through(0, 6), through(9, 15), through(19, 24), through(26, 30)});
}

void set_matrices(Module& m, Table (*matrix)(int)) {
    const Places records = tuned_records();
    m.set_each(records, kMatrices, tabulate(static_cast<int>(records.offsets.size()), [=](int i) {
                   return repeat(matrix(i), kCopies);
               }));
}

void set_white_points(Module& m, const Places& records, const Table& pairs) {
    m.set_each(records, kWhitePoints, tabulate(pairs.size() / 2, [&](int i) {
                   return repeat(pairs.slice(2 * i, 2), kCopies);
               }));
}

// Records 3 and 4 hold the same two groups in every scene, in the reverse of their default order.
void set_groups(Module& m, Field<int32_t, 4> rising, Field<int32_t, 4> falling) {
    m.set(kRecords[3], rising, {19'200, 100'000, 300'000, 300'000});
    m.set(kRecords[4], rising, {30'000, 120'000, 300'000, 300'000});
    m.set(kRecords.range(3, 4), falling, {1'000, 500, 200, 200});
}

void tune_records(Module& m, Table (*matrix)(int)) {
    set_matrices(m, matrix);
    set_white_points(
        m, kRecords.range(0, 6),
        {{460, 768}, {485, 716}, {551, 610}, {597, 504}, {568, 523}, {834, 379}, {1'022, 322}});
    m.set(kRecords[9], kWhitePoints, {{518, 390}, repeat({749, 390}, kCopies - 1)});
    set_white_points(m, kRecords.range(10, 15), standin::white_points(6));
    set_white_points(m, kRecords.range(19, 24), standin::white_points(6));
    set_white_points(m, kRecords.range(26, 30), standin::white_points(5));
    set_groups(m, kGroupA, kGroupB);
}

}

void default_colour_records(Module& m) {
    const Table identity{{1'024, 0, 0}, {0, 1'024, 0}, {0, 0, 1'024}, repeat(0, 9)};
    m.set(kRecords.all(), kMatrices, repeat(standin::default_matrix(), kCopies));
    m.set(kRecords.pick({7, 8, 16, 17, 25}), kMatrices, repeat(identity, kCopies));
    m.set(kRecords.all(), kWhitePoints, repeat(standin::default_white_point(), kCopies));

    m.set(kRecords.all(), kGroupA, {1'024, 30'720, 150'000, 300'000});
    m.set(kRecords.all(), kGroupB, {1'000, 500, 200, 200});
    const Places others = kRecords.pick(standin::records_with_narrow_groups());
    m.set(others, kGroupA, {2'700, 6'000, 7'000, 8'000});
    m.set(others, kGroupB, {5'000, 4'000, 3'000, 2'700});
    set_groups(m, kGroupB, kGroupA);
}

void photo_colour_records(Module& m) {
    tune_records(m, standin::photo_matrix);
    const Table first{{1'391, -1'212, 87},  {-513, 2'642, 711}, {-144, -367, 1'766},
                      {1'685, -1'371, 444}, {445, 104, -2'365}, {110, 146, -487}};
    m.set(kRecords[0], kMatrices, repeat(first, kCopies));
}

void video_colour_records(Module& m) {
    tune_records(m, standin::video_matrix);
}

void hdr_colour_records(Module& m) {
    tune_records(m, standin::hdr_matrix);
}

}
