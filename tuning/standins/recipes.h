// Building blocks for stand-ins: the tables that wait for calibrated values.
//
// Recipes use integer arithmetic only, so that every compiler and machine gives the same image.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/table.h"

namespace pq::tuning::standin {

// The nearest integer to the quotient, halves away from zero. The divisor is positive.
int divide_rounded(int64_t dividend, int64_t divisor);

// The value `step` steps along the straight way from `from` to `to`, which takes `steps` steps.
int blend(int from, int to, int step, int steps);

// `percent` of each value, rounded.
Table scaled(Table values, int percent);

// Each value over `divisor`: the last step of a recipe for floats, worked in fixed point till then.
Reals divided(const Table& values, double divisor);

struct Knot {
    int index;
    int value;
};

// Straight lines between the knots: one entry per index from the first knot's to the last's.
Table polyline(const std::vector<Knot>& knots);

}
