// Modules 15 and 16: one 3 x 3 matrix each, row by row, with 1,024 for 1.0.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

// Matrix 16 lies below matrix 15: its nine words end at 3,104,952, one word short of 3,104,956.
constexpr Field<int32_t, 9> kMatrix15{3'104'956}, kMatrix16{3'104'916};

Table identity() {
    return {{1'024, 0, 0}, {0, 1'024, 0}, {0, 0, 1'024}};
}

// The rows add up to 1,021, 1,023 and 1,023, so three equal inputs come out almost equal and
// hardly change in level.
void hdrvivid(Module& m) {
    m.set(kMatrix15, {{771, 203, 47}, {46, 964, 13}, {-1, 17, 1'007}});
}

// The rows add up to 1,024, 1,023 and 1,023, which keeps equal inputs equal to within rounding.
void standardvideo_and_thirdparty(Module& m) {
    m.set(kMatrix16, {{1'253, -229, 0}, {-42, 1'065, 0}, {-20, -80, 1'123}});
}

const Registration kModule15{{
    .number = 15,
    .defaults = [](Module& m) { m.set(kMatrix15, identity()); },
    .variants = {{"hdrvivid", hdrvivid}},
}};

const Registration kModule16{{
    .number = 16,
    .defaults = [](Module& m) { m.set(kMatrix16, identity()); },
    .variants = {{"standardvideo_and_thirdparty", standardvideo_and_thirdparty}},
}};

}
}
