// Stand-ins in the defaults of the three single axis-and-curve blocks.
#include "standins/module17/standins.h"

namespace pq::tuning::standin::module17 {

// Each axis is the styled portrait scenes', but for a few entries that are a step or two away.
Table default_axis_0(const Table& styled) {
    return patched(styled, {{21, {6, 6, 6}}, {28, {11, 12}}, {31, 13}});
}

// Unlike every other axis, this one falls once, from entry 22 to 23.
Table default_axis_1(const Table& styled) {
    return patched(styled, {{19, 6}, {22, {8, 7}}, {25, 9}, {31, 13}});
}

// Even steps between the curves' calibrated ends.
Table default_curve_0_middle() {
    return ramp(98, 8, 8);
}

Table default_curve_1_middle() {
    return ramp(95, 5, 6);
}

}
