#include "modules/module54/lattice.h"

#include <stdexcept>
#include <string>

namespace pq::tuning::module54 {
namespace {

int word_of(Colour colour) {
    for (const int code : colour) {
        if (code < 0 || code > kFullScale) {
            throw std::out_of_range("colour code " + std::to_string(code) + " is not 10 bits");
        }
    }
    return colour[0] | colour[1] << 10 | colour[2] << 20;
}

}

Lattice identity_lattice() {
    Lattice lattice(kPointCount);
    for (int i = 0; i < kPointCount; ++i) {
        lattice[i] = input_colour(point_at(i));
    }
    return lattice;
}

Table packed(const Lattice& first, const Lattice& second) {
    return tabulate(kPointCount, [&](int i) {
        return Table{word_of(first[i]), word_of(second[i])};
    });
}

}
