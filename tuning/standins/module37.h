// Stand-ins for module 37.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module37 {

// The default of the fields that scenes tune: mostly flat, amid the values that the scenes choose.
inline void defaults(Module& m, const Records& records) {
    m.set(records[0], i32{12}, {16, 48});
    m.set(records[4], i32{16}, 54);
    m.set(records.range(9, 15), i32{16}, 56);
    m.set_each(records.all(), i32{20}, {4, 4, 4, 4, 5, 6, 4, 5, 5, 4, 4, 4, 4, 5, 4, 4});
    m.set_each(records.all(), i32{24},
               {repeat(60, 4), repeat(55, 3), 40, 35, 28, 25, repeat(24, 5)});
    m.set_words(records.all(), {
                                   {28, {32, 64}},
                                   {64, {20, 20, 50}},
                                   {184, 500},
                                   {376, {512, 256, 512}},
                               });
}

}
