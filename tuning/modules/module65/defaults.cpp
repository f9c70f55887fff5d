#include "modules/module65/writers.h"
#include "standins/module65.h"

namespace pq::tuning::module65 {

void defaults(Module& m) {
    standin::module65::defaults(m);

    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.all(), kLevel, default_levels());
    m.set_words(kRecords.all(), {{152, repeat(8, 128)}, {668, 1}, {2'424, {32, 32}}});

    m.set_words(kRecords[0], {{8, 12}, {24, 0}, {28, 80}, {48, 20}, {144, 100}});
    m.set(kRecords[3], i32{24}, 100);
    m.set(kRecords[11], i32{684}, 1);
    m.set(kRecords[15], i32{24}, 0);
    m.set_words(kRecords[16], {{36, 1}, {56, 1}});
    m.set_each(kRecords.range(9, 18), i32{8}, {18, repeat(22, 3), repeat(24, 6)});
    m.set(kRecords.range(0, 17), i32{68}, {128, 0});
    m.set(kRecords[18], i32{68}, {256, 1});

    const Places middle = kRecords.range(9, 14);
    m.set_words(middle, {{28, 128}, {48, 128}, {52, 80}, {84, 28}, {100, 42}, {144, 90}});
    m.set_each(middle, i32{76}, {80, 80, 60, 40, 40, 40});
    m.set_each(middle, i32{80}, {10, 10, 50, 90, 90, 90});
    m.set_each(middle, i32{148}, {100, 100, 100, 100, 120, 120});

    m.set(kRecords[0], kReal104, 5.0);
    m.set(kRecords.range(5, 6), kReal104, 6.0);
    m.set(kRecords.range(7, 31), kReal104, 20.0);
    m.set(kRecords.range(13, 14), kBytes120, {5, 54, 17, 18, 19, 20, 0, 1, 5, 30, 56, 0});
    standin::module65::other_default_bytes(m);
}

}
