// Module 6: the large tables. Every variant holds the same ones.
#include "standins/module6/tables.h"

#include "modules/module6/layout.h"
#include "modules/module6/parts.h"

namespace pq::tuning::module6 {
namespace {

namespace standin = standin::module6;

Table matrices() {
    const Table first{{13'397, 4'567, 521}, {-2'396, 3'085, -2'554}, {2'848, 8'742, 18'758}};
    const Table last{{10'696, 3'777, -484}, {-2'228, 1'114, -2'583}, {3'582, 10'918, 19'833}};
    return patched(standin::matrices(),
                   {{1, first}, {(kMatrixCount - 1) * kMatrixRecordWords + 1, last}});
}

// Both ends of row 0 are calibrated.
Table pair_map() {
    return patched(standin::pair_map(), {{0, {{6'935, 956}, {6'867, 949}, {6'800, 942}}},
                                         {2 * (kMapShape.columns - 1), {2'956, 581}}});
}

Table pair_grid() {
    return patched(standin::pair_grid(), {{0, {{924, 1'154}, {935, 1'152}}}});
}

}

void default_tables(Module& m) {
    m.set(kMatrices, standin::default_matrices());
    m.set_each(kByteMaps.all(), u8{0}, standin::default_byte_maps());
    m.set(kPairMap, standin::default_pair_map());
    m.set(kPairGrid, standin::default_pair_grid());
    m.set_each(kFloatTables.all(), f32{0}, standin::default_float_tables());
}

void tuned_tables(Module& m) {
    m.set(kMatrices, matrices());
    m.set_each(kByteMaps.all(), u8{0}, standin::byte_maps());
    m.set(kPairMap, pair_map());
    m.set(kPairGrid, pair_grid());
    m.set_each(kFloatTables.all(), f32{0}, standin::float_tables());
}

}
