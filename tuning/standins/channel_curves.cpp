#include "standins/channel_curves.h"

#include <cstdint>

#include "standins/recipes.h"

namespace pq::tuning::standin::channel_curves {
namespace {

int last(const Table& curve) {
    return curve[curve.size() - 1];
}

int last_slope(const Table& curve) {
    return last(curve) - curve[curve.size() - 2];
}

// The `count` points after `head`. From the steps done and the steps left to the next known point,
// `rise` tells how far a point lies above the last of `head`.
template <typename Function>
Table continue_from(const Table& head, int count, Function rise) {
    return tabulate(count, [&](int i) { return last(head) + rise(i + 1, count - i); });
}

}

Table bridge(const Table& head, const Table& tail, int points) {
    const int height = tail[0] - last(head);
    const int end_slope = tail[1] - tail[0];
    return continue_from(head, points - head.size() - tail.size(), [&](int64_t done, int64_t left) {
        const int64_t steps = done + left;
        const int64_t ease = height * done * done * (done + 3 * left);
        const int64_t lean = steps * done * left * (last_slope(head) * left - end_slope * done);
        return divide_rounded(ease + lean, steps * steps * steps);
    });
}

Table arch(const Table& head, int top, int points) {
    constexpr int kFirstSlope = 5;  // as a multiple of the mean slope
    return continue_from(head, points - head.size(), [&](int done, int left) {
        return blend(0, top - last(head), kFirstSlope * done, kFirstSlope * done + left);
    });
}

Table sag(const Table& head, int top, int points) {
    const int slope = last_slope(head);
    return continue_from(head, points - head.size(), [&](int done, int left) {
        const int steps = done + left;
        const int bend = top - last(head) - slope * steps;
        return slope * done + blend(0, bend, done * done, steps * steps);
    });
}

}
