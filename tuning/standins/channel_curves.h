// Stand-ins for the curves of modules 30, 31, 47 and 48. Each gives the points that are missing
// from a rising curve of `points` points which begins with `head`.
#pragma once

#include "layout/table.h"

namespace pq::tuning::standin::channel_curves {

// A cubic that meets both `head` and `tail` at their own slopes.
Table bridge(const Table& head, const Table& tail, int points);

// A hyperbola, ever flatter, that would reach `top` with its next point.
Table arch(const Table& head, int top, int points);

// A parabola, ever steeper, that would reach `top` with its next point.
Table sag(const Table& head, int top, int points);

}
