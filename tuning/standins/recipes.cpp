#include "standins/recipes.h"

namespace pq::tuning::standin {

int divide_rounded(int64_t dividend, int64_t divisor) {
    const int64_t half = dividend < 0 ? -divisor : divisor;
    return static_cast<int>((2 * dividend + half) / (2 * divisor));
}

int blend(int from, int to, int step, int steps) {
    return from + divide_rounded((int64_t{to} - from) * step, steps);
}

Table scaled(Table values, int percent) {
    for (int& value : values) {
        value = divide_rounded(int64_t{value} * percent, 100);
    }
    return values;
}

Reals divided(const Table& values, double divisor) {
    Reals quotients;
    for (const int value : values) {
        quotients.append(value / divisor);
    }
    return quotients;
}

Table polyline(const std::vector<Knot>& knots) {
    Knot from = knots.at(0);
    Table values = from.value;
    for (const Knot& to : knots) {
        const int steps = to.index - from.index;
        values.append(
            tabulate(steps, [&](int i) { return blend(from.value, to.value, i + 1, steps); }));
        from = to;
    }
    return values;
}

}
