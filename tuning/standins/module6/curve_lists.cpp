#include "standins/module6/curve_lists.h"

#include "standins/recipes.h"

namespace pq::tuning::standin::module6 {
namespace {

using tuning::module6::CurveRecords;
using tuning::module6::Window;

Reals whole(const Table& values) {
    return divided(values, 1);
}

Reals thousandths(const Table& values) {
    return divided(values, 1'000);
}

// Tile `k` of a plane six tiles wide, as left, right, bottom, top; `shift` is in thousandths.
Reals tile(int k, int shift = 0) {
    return thousandths(
        {ramp(-630 + 200 * (k % 6) + shift, 200, 2), ramp(-170 + 80 * (k / 6) + shift, 80, 2)});
}

// Open at knot `first` and the next.
Window window(const Reals& knots, int first) {
    const int end = first + 2;
    return {knots.slice(0, first), knots.slice(first, 2), knots.slice(end, knots.size() - end)};
}

}

CurveRecords default_first_list() {
    CurveRecords list(13);
    for (int k = 0; k < std::ssize(list); ++k) {
        list[k] = {
            .head = tile(k),
            .first = window({-30, -15, 0, 15, 40, 60, 70, 95, 110, 125, 140, 150}, 3 + k % 4),
            .second =
                window({-0.68, -0.56, -0.44, -0.31, -0.2, -0.1, 0.05, 0.15, 0.25, 0.4}, 5 + k % 3),
            .third = window({30, 80, 120, 150, 200}, 3),
            .tail = {0, 0},
        };
    }
    return list;
}

CurveRecords default_second_list() {
    CurveRecords list(29);
    for (int k = 0; k < std::ssize(list); ++k) {
        list[k] = {
            .head = tile(k),
            .first = window(whole(ramp(-10, 25, 8 + k % 7)), 1 + k % 2),
            .second = window(thousandths({ramp(-680, 220, 5), 700}), 1 + k % 2),
            .third = window({30, 60, 120, 200, 300}, 1),
            .tail = {0.002, 0},
        };
    }
    return list;
}

CurveRecords photo_second_list() {
    CurveRecords list(17);
    for (int k = 0; k < std::ssize(list); ++k) {
        list[k] = {
            .head = tile(k, 15),
            .first = window(whole({ramp(-10, 20, 8), 300, 301}), 1 + k % 5),
            .second = window(thousandths({ramp(-680, 200, 5), k < 12 ? 700 : 400}), 1 + k % 3),
            .third = window({30, 70, 120, 256, 300}, 2),
            .tail = {0, 0},
        };
    }
    return list;
}

}
