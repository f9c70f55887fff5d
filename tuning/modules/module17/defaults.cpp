// Module 17 before any scene has touched it.
#include "modules/module17/writers.h"

namespace pq::tuning::module17 {

void defaults(Module& m) {
    set_header(m, {});
    set_tables(m, 0, 19, Grid{});
    default_areas(m);
    default_portrait_fields(m);
    set_wide(m, kWideShifts.all(), Grid{});
    set_wide(m, kWideGains.all(),
             Grid{}
                 .with_rows(through(3, 44), repeat(160, 17))
                 .with_rows({0, 1, 2, 45, 46, 47}, {repeat(160, 10), 152, repeat(144, 6)}));
}

}
