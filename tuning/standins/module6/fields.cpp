#include "standins/module6/fields.h"

#include "modules/module6/layout.h"

namespace pq::tuning::standin::module6 {

using namespace tuning::module6;

void default_fields(Module& m) {
    m.set(kLeadingPairs, {{500, 800},
                          {525, 700},
                          {650, 700},
                          {650, 700},
                          {850, 450},
                          {1'150, 330},
                          {625, 500},
                          {475, 425},
                          {630, 375}});
    m.set(kFurtherPairs, repeat({5'350, 3'200}, 2));
    m.set(kTriples, {{950, -350, -2'400}, {750, 750, -8'400}});
    m.set(kPlateau, {repeat(980, 69), 890, 840, 790});

    // Small offsets that video clears.
    constexpr double kSmall = 0.001;
    m.set(f32{2'698'484}, kSmall);
    m.set(f32{2'698'524}, repeat_reals(kSmall, 2));
    m.set(f32{2'698'572}, repeat_reals(kSmall, 2));
    m.set(f32{2'698'600}, repeat_reals(kSmall, 4));
    m.set(f32{2'698'640}, repeat_reals(kSmall, 4));
}

}
