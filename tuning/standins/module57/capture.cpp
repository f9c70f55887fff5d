#include "standins/module57/shapes.h"
#include "standins/module57/standins.h"

namespace pq::tuning::standin::module57 {

// The four words at +496 fall with the level; the lowest records take their pairs from record 3.
void capture(Module& m) {
    m.set_words(kRecords.range(0, 7), {{504, {20, 30}}});
    m.set_words(kRecords.range(8, 15), {{496, {3, 6}}});
    m.set_words(kRecords.range(0, 2), {capture_536()});
    m.set_words(kRecords[15], {{536, {{64, 127}, {30, 64}}}});
}

}
