// Module 14: colour matrices, long curves, two-axis tables and a block of coefficients.
#include "standins/module14.h"

#include "layout/definition.h"
#include "modules/module14/parts.h"

namespace pq::tuning::module14 {
namespace {

namespace standin = tuning::standin::module14;

constexpr Field<int32_t> kWord242252{242'252};
constexpr Field<int32_t, 240> kCurveA{247'552};
constexpr Field<int32_t, 299> kCurveB{248'516};
constexpr Field<int32_t, 2'835> kCurveC{249'728};
constexpr Field<int32_t, 1'088> kCurveD{261'084};
constexpr Field<float, 456> kCoefficients{277'596};
constexpr Field<float> kUntunedCoefficient{278'432};

void defaults(Module& m) {
    default_colour_records(m);
    m.set(kWord242252, 25);
    m.set(i32{kCurveB.offset}, standin::default_curve_b_start());
    default_two_axis_tables(m);
    m.set(kUntunedCoefficient, 0.152);
}

void set_triples(Module& m, double fifth) {
    m.set(f32{265'636}, repeat_reals({0.4197, -0.4837, 0.3651, -0.7079, fifth, 0.8882}, 3));
}

void set_coefficients(Module& m) {
    const Reals default_value = m.get(kUntunedCoefficient);
    m.set(kCoefficients, standin::coefficients());
    m.set(f32{kCoefficients.offset},
          {1.826, -0.782, -0.306, 0.36, -0.143, 0.044, -0.848, 1.874, -0.583});
    m.set(f32{278'380}, {0.245, 0.091, 0.078, 0.131, 0.073, 0.162, 0.12, 0.247, 0.219, 0.086, 0.13,
                         0.127, 0.133});
    m.set(kUntunedCoefficient, default_value);
    m.set(f32{278'436}, {0.204, 0.114, 0.258, 0.028, 0.265, 0.044});
    m.set(f32{279'412}, {31.435, 11.957});
}

void preview_and_capture(Module& m) {
    photo_colour_records(m);
    m.set(kWord242252, 128);
    set_triples(m, -1.2747);
    photo_two_axis_tables(m);
    set_coefficients(m);
}

void set_video_tables(Module& m) {
    m.set(kCurveA, standin::curve_a());
    m.set(kCurveB, standin::curve_b());
    m.set(kCurveC, standin::curve_c());
    m.set(kCurveD, standin::curve_d());
    m.set_words({{247'540, {16, 950}},
                 {249'712, 900},
                 {261'076, 900},
                 {265'440, {24, 33, 45, 62, 83, 107, 136, 169, 206}}});
    set_triples(m, -1.275);
    video_two_axis_tables(m);
}

void standardvideo(Module& m) {
    m.set(i32{224'820}, 1);
    video_colour_records(m);
    set_video_tables(m);
}

void hdrvivid(Module& m) {
    hdr_colour_records(m);
    set_video_tables(m);
    set_coefficients(m);
}

const Registration kModule{{
    .number = 14,
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture},
                 {"standardvideo", standardvideo},
                 {"hdrvivid", hdrvivid}},
}};

}
}
