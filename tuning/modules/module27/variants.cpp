// Module 27: ten records of two curves each, which map 257 even steps onto ten bits.
#include "layout/definition.h"
#include "modules/module27/curves.h"

namespace pq::tuning::module27 {
namespace {

// Gives each record an identity first curve and a default second curve, then lets the variants
// overwrite parts of them. The styles go through set_style, which sets the first curve in all
// records and alters the second in records 1 and 7. Some then replace the first curve of the later
// records, so set_style has to run before that. hdrvivid touches no curve, just the last two words
// of each record.
constexpr Records kRecords{.first = 512'968, .stride = 2'172, .count = 10};
constexpr Field<int32_t, 257> kFirstCurve{24}, kSecondCurve{1'056};
constexpr Field<int32_t, 2> kClosingPair{2'164};

void defaults(Module& m) {
    m.set(kRecords.all(), kFirstCurve, identity_curve());
    m.set(kRecords.all(), kSecondCurve, default_second_curve());
}

// Every style has the same second curves; only the first curves tell them apart.
void set_style(Module& m, const Table& first_curve) {
    m.set(kRecords.all(), kFirstCurve, first_curve);
    // Twelve words replace entries 0 to 11 and the rest of the curve stays. Entry 11 drops from 44
    // to 42, still below the 48 at entry 12.
    m.set(kRecords[1], i32{kSecondCurve.offset}, {0, 2, 4, 6, 10, 16, 22, 24, 30, 32, 38, 42});
    m.set(kRecords[7], kSecondCurve, lifted_second_curve());
}

void smooth(Module& m) {
    set_style(m, smooth_early_curve());
    // Both ends of a range count, so records 0 to 2 keep the early curve.
    m.set(kRecords.range(3, 9), kFirstCurve, smooth_late_curve());
}

void smooth_plant(Module& m) {
    set_style(m, smooth_early_curve());
    m.set(kRecords.range(2, 9), kFirstCurve, smooth_plant_late_curve());
}

void smooth_pet(Module& m) {
    set_style(m, smooth_pet_curve());
}

void vivid(Module& m) {
    set_style(m, vivid_curve());
}

void vivid_plant(Module& m) {
    vivid(m);
    m.set(kRecords.range(3, 9), kFirstCurve, vivid_plant_late_curve());
}

void hdrvivid(Module& m) {
    m.set(kRecords.all(), kClosingPair, {128, 65'535});
}

const Registration kModule{{
    .number = 27,
    .extent = {kRecords.first, kRecords.end()},
    .defaults = defaults,
    .variants =
        {
            {"smooth", smooth},
            {"smooth_plant", smooth_plant},
            {"smooth_pet", smooth_pet},
            {"vivid", vivid},
            {"vivid_plant", vivid_plant},
            {"hdrvivid", hdrvivid},
        },
}};

}
}
