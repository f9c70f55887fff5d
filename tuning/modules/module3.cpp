// Module 3: the colour style of the preview, and three runs of signed coefficients.
#include "standins/module3.h"
#include "layout/definition.h"

namespace pq::tuning {
namespace {

constexpr Field<int32_t> kStyle{3'017'816};
constexpr int kVivid = 1;
constexpr int kSmooth = 2;

// Eight zero words lie between one run and the next.
constexpr Field<int32_t, 24> kRunA{3'017'820}, kRunB{3'017'948};
constexpr Field<int32_t, 51> kRunC{3'018'076};

void set_runs(Module& m, const Table& coefficients) {
    m.set(kRunA, coefficients.slice(0, 24));
    m.set(kRunB, coefficients.slice(24, 24));
    m.set(kRunC, coefficients.slice(48, 51));
}

void defaults(Module& m) {
    set_runs(m, standin::module3::default_coefficients());
}

void smooth(Module& m) {
    m.set(kStyle, kSmooth);
    set_runs(m, standin::module3::smooth_coefficients());
    m.set(kRunA, patched(m.get(kRunA), {{0, {-779, -2'505, -1'534}}, {23, 634}}));
    m.set(kRunB, patched(m.get(kRunB), {{0, {-1'321, -1'904, 1'163}}, {23, -472}}));
    m.set(kRunC, patched(m.get(kRunC), {{0, {-207, 631, -864}}, {50, -504}}));
}

void vivid(Module& m) {
    m.set(kStyle, kVivid);
}

const Registration kModule{{
    .number = 3,
    .defaults = defaults,
    .variants = {{"smooth", smooth}, {"vivid", vivid}},
}};

}
}
