// The two lists of curve records at the end of module 6.
#pragma once

#include <vector>

#include "layout/module.h"

namespace pq::tuning::module6 {

// A curve of at most 15 ascending knots, whose weight is 1 at the `inside` ones and 0 at the rest.
struct Window {
    Reals below;
    Reals inside;
    Reals above;
};

struct CurveRecord {
    Reals head;  // Four values.
    Window first;
    Window second;
    Window third;
    Reals tail;  // Two values.
};

using CurveRecords = std::vector<CurveRecord>;

// A count of the records in use, and room for them.
struct CurveList {
    Field<int32_t> count;
    Records records;
};

constexpr CurveList kFirstList{{2'708'668}, {.first = 2'708'672, .stride = 396, .count = 200}};
constexpr CurveList kSecondList{{2'787'872}, {.first = 2'787'876, .stride = 396, .count = 29}};
constexpr Field<float, 2> kTail{388};

// Makes `records` the whole content of the list; the room beyond them is zero.
void set_list(Module& m, const CurveList& list, const CurveRecords& records);

}
