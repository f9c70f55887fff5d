// Module 54: ten colour lookup tables and two pairs of values.
#include "layout/definition.h"
#include "modules/module54/calibration.h"
#include "modules/module54/lattice.h"
#include "standins/module54/recipes.h"
#include "standins/module54/shaping.h"

namespace pq::tuning::module54 {
namespace {

namespace standin = tuning::standin::module54;

constexpr Records kRecords{.first = 656'760, .stride = 39'304, .count = 10};
constexpr Field<int32_t, 2 * kPointCount> kWords{0};
constexpr Field<int32_t, 2> kFirstPair{1'050'036}, kSecondPair{1'050'044};

void defaults(Module& m) {
    for (int record = 0; record < kRecords.count; ++record) {
        const Lattice lattice = standin::default_lattice(record);
        m.set(kRecords[record], kWords, packed(lattice, lattice));
    }
    m.set(kFirstPair, {50, 48});
    m.set(kSecondPair, {25, 20});
}

void identity(Module& m) {
    const Lattice lattice = identity_lattice();
    m.set(kRecords.all(), kWords, packed(lattice, lattice));
}

Table words_of(const Look& look, const standin::Recipe& recipe) {
    const Lattice first = overlaid(standin::first_word(recipe, look.first), look.first);
    if (!look.second) {
        return packed(first, first);
    }
    return packed(first, overlaid(standin::second_word(recipe, first, *look.second), *look.second));
}

// The looks go into records 1 to 6; the other records leave colours alone.
void set_looks(Module& m, const Looks& looks, const standin::Recipes& recipes) {
    identity(m);
    for (int i = 0; i < kLookCount; ++i) {
        m.set(kRecords[1 + i], kWords, words_of(looks[i], recipes[i]));
    }
}

void set_video_pairs(Module& m) {
    m.set(kFirstPair, {70, 65});
    m.set(kSecondPair, {70, 65});
}

void preview_and_capture(Module& m) {
    set_looks(m, photo_looks(), standin::photo_recipes());
}

void standardvideo(Module& m) {
    set_looks(m, video_looks(), standin::video_recipes());
    set_video_pairs(m);
}

void hdrvivid(Module& m) {
    set_looks(m, hdr_looks(), standin::hdr_recipes());
    set_video_pairs(m);
}

void video_thirdparty(Module& m) {
    set_looks(m, thirdparty_looks(), standin::thirdparty_recipes());
    set_video_pairs(m);
    m.set(kSecondPair, {75, 70});
}

const Registration kModule{{
    .number = 54,
    .defaults = defaults,
    .variants = {{"identity", identity},
                 {"preview_and_capture", preview_and_capture},
                 {"standardvideo", standardvideo},
                 {"hdrvivid", hdrvivid},
                 {"video_thirdparty", video_thirdparty}},
}};

}
}
