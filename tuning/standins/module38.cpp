/*
 * Builds the row tables and curve points of one module. The default long and short rows share one
 * builder, which takes the row width from the values it is given, so adding a value widens the
 * filler rows too. The video rows are written out in full.
 */
#include "standins/module38.h"

#include "standins/recipes.h"

namespace pq::tuning::standin::module38 {
namespace {

// Each key followed by `values`, then 24 rows of evenly spread numbers, shuffled by a prime stride.
Reals default_rows(const Reals& values) {
    Reals rows;
    for (const double key : {100, 300, 600, 1'000, 2'000, 3'200, 4'800, 6'400}) {
        rows.append({key, values});
    }
    // One more than the values, for the key: 13 numbers a row for the long rows and 5 for the
    // short, so 312 and 120 in all.
    const int count = 24 * (1 + values.size());
    for (int i = 0; i < count; ++i) {
        // The places run 0, 97, 74 and so on for a count of 120. Each place comes up once because
        // 97 does not divide the count; a multiple of 97 would repeat some places and skip others.
        rows.append(blend(45, 19'985, 97 * i % count, count - 1));
    }
    return rows;
}

}

Reals default_long_rows() {
    return default_rows({180, 120, 6.5, 6.5, 2, 2, 2, 2, 1, 1'400, 1'900, 40});
}

Reals default_short_rows() {
    return default_rows({1, 1'100, 1'900, 22});
}

Table default_middle_abscissae() {
    return {12, 24, 36, 48, 64};
}

Table default_ordinates() {
    return ramp(168, 6, 8);
}

Reals video_middle_rows() {
    // The seven values that all ten rows share. With two before and three after, a row has 12
    // values, as many as `default_long_rows` passes without a key.
    const Reals middle{9.5, 8.5, 1, 1, 1, 1, 0};
    // clang-format off
    return {{190, 100}, middle, {1'200, 1'900, 40},
            {190, 100}, middle, {1'300, 1'900, 50},
            {190, 100}, middle, {1'500, 1'950, 50},
            {190, 100}, middle, {1'600, 2'000, 50},
            {190,  90}, middle, {1'700, 2'000, 50},
            {185,  80}, middle, {1'900, 2'100, 50},
            {185,  70}, middle, {1'900, 2'100, 50},
            {185,  60}, middle, {1'900, 2'100, 50},
            {185,  50}, middle, {1'900, 2'100, 50},
            {185,  40}, middle, {1'900, 2'100, 50}};
    // clang-format on
}

}
