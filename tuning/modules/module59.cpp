// Module 59: one switch, off by default.
#include "layout/definition.h"

namespace pq::tuning {
namespace {

constexpr Field<int32_t> kSwitch{3'205'100};

void ispnn(Module& m) {
    m.set(kSwitch, 1);
}

const Registration kModule{{.number = 59, .variants = {{"ispnn", ispnn}}}};

}
}
