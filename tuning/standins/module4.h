// Stand-ins for module 4.
#pragma once

#include "layout/module.h"

namespace pq::tuning::standin::module4 {

// Flat or evenly falling, close to video's values.
inline void default_records(Module& m, const Records& records) {
    m.set_words(records.all(), {{0, {6, 12, 32, 64}}, {20, {200, 12}}});
    m.set_each(records.all(), i32{16}, ramp(80, -3, 16));
}

// The keys of records 3 to 14, rising.
inline Table default_middle_keys() {
    return {ramp(1'280, 512, 6), {5'120, 7'168, 10'240, 13'312, 16'384, 24'576}};
}

// Close to video's values.
inline void default_parameters(Module& m) {
    m.set_words({
        {109'028, {192, 168, 168}},
        {109'404, {192, 168, 168}},
        {109'784, {168, 168}},
        {112'824, 144},
        {112'832, 140},
        {112'860, {2, 12}},
        {112'872, {2, 12, 192, 168, 168, 192, 192}},
        {112'904, {1'280, 2, 120}},
    });
}

// The middle of the two falling columns, and a small step in the last record's second pair.
inline void video_records(Module& m, const Records& records) {
    m.set_each(records.range(8, 14), i32{16}, {40, ramp(40, -2, 6)});
    m.set(records.range(1, 12), i32{20}, 192);
    m.set(records[15], i32{8}, {36, 72});
}

}
