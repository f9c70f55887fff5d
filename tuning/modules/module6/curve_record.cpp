#include "modules/module6/curve_record.h"

namespace pq::tuning::module6 {
namespace {

constexpr int kMostKnots = 15;

struct CurveFields {
    Field<int32_t> count;
    Field<float, kMostKnots> knots;
    Field<float, kMostKnots> weights;
};

constexpr Field<float, 4> kHead{0};
constexpr CurveFields kFirstCurve{{16}, {20}, {80}};
constexpr CurveFields kSecondCurve{{140}, {144}, {204}};
constexpr CurveFields kThirdCurve{{264}, {268}, {328}};

Reals padded(const Reals& values) {
    return {values, repeat_reals(0, kMostKnots - values.size())};
}

void set_curve(Module& m, const Places& record, const CurveFields& curve, const Window& window) {
    const Reals knots{window.below, window.inside, window.above};
    const Reals weights{repeat_reals(0, window.below.size()),
                        repeat_reals(1, window.inside.size())};
    m.set(record, curve.count, knots.size());
    m.set(record, curve.knots, padded(knots));
    m.set(record, curve.weights, padded(weights));
}

}

void set_list(Module& m, const CurveList& list, const CurveRecords& records) {
    m.set(list.records.all(), u8{0}, repeat(0, list.records.stride));
    int count = 0;
    for (const CurveRecord& record : records) {
        const Places place = list.records[count++];
        m.set(place, kHead, record.head);
        set_curve(m, place, kFirstCurve, record.first);
        set_curve(m, place, kSecondCurve, record.second);
        set_curve(m, place, kThirdCurve, record.third);
        m.set(place, kTail, record.tail);
    }
    m.set(list.count, count);
}

}
