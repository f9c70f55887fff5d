// Module 51 for preview and capture.
#include "modules/level_ladders.h"
#include "modules/module51/module51.h"
#include "standins/module51.h"

namespace pq::tuning::module51 {
namespace {

void all_stills(Module& m) {
    m.set(kCoefficientsA,
          {0.0, 0.0, 0.000212154769, 0.00134784951, 4.6e-08, 6.5885996e-05, 0.017891124053});
    m.set(kCoefficientsB, repeat_reals(0.0, 7));
    m.set(kHeadWord, 8'500);
    m.set(kRecords.range(0, 17), i32{28}, {16, 32});
    m.set(kRecords.pick({through(0, 10), 12, 13}), i32{688}, 220);
    m.set(kRecords.range(19, 31), i32{688}, 255);
}

void all_previews(Module& m) {
    all_stills(m);
    m.set_each(kRecords.range(0, 18), kLevel, ladder::preview().slice(0, 19));
    m.set(kRecords[0], i32{360}, {16, 32, 64, 96, 128, 256, 80, 65, 65, 65, 160, 1'536, 1'536});
    m.set(kRecords[4], i32{224}, {6, 10});
    m.set(kRecords.range(0, 4), i32{472}, {1, 256, 384, 3, 6});
    m.set(kRecords.range(5, 10), i32{472}, {1, 256, 500, 3, 3});
    m.set(kRecords.range(4, 9), i32{496}, {14, 15});
    m.set(kRecords.range(0, 10), i32{664}, {128, 64, 32, 160, 190, 191});
    m.set(kRecords[19], i32{280}, 1);
    m.set(kRecords[30], i32{348}, {86, 86});
}

}

void preview(Module& m) {
    standin::module51::preview(m);
    all_previews(m);
}

void preview_thirdparty(Module& m) {
    standin::module51::preview_thirdparty(m);
    all_previews(m);
    m.set(kRecords.range(0, 18), i32{28}, {16, 32, 72, 45});
    m.set(kRecords[0], i32{388}, {62, 65, 70});
}

void capture(Module& m) {
    standin::module51::capture(m);
    all_stills(m);
    m.set(kRecords.range(0, 20), i32{56}, {64, 64});
    m.set_words(kRecords.range(0, 19),
                {{68, 14}, {128, {100, 10, 16}}, {400, {160, 1'536, 1'536}}});
    m.set_each(kRecords.all(), i32{560}, {repeat(4'096, 11), repeat(8'192, 21)});
}

}
