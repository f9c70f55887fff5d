// Module 51: the default, and the list of variants.
#include "modules/module51/module51.h"

#include "standins/module51.h"

namespace pq::tuning::module51 {
namespace {

void defaults(Module& m) {
    standin::module51::defaults(m);
    m.set(kHeadWord, 150);
    m.set(kRecords.in_use, kDefaultRecordsInUse);
    m.set_each(kRecords.all(), kLevel, default_levels());
    m.set_words(kRecords.all(), {{12, 0}, {28, {20, 64}}, {240, 4'095}, {512, 4'095}});
    m.set_words(kRecords[10], {{336, {0, 16}}, {356, 0}});
    m.set_words(kRecords[11], {{200, 0}, {212, {4, 8}}});
    m.set(kRecords[14], i32{332}, 60);
    m.set(kRecords.range(25, 31), i32{560}, 8'192);
}

const Registration kModule{{
    .number = 51,
    .defaults = defaults,
    .variants = {{"preview", preview},
                 {"preview_thirdparty", preview_thirdparty},
                 {"capture", capture},
                 {"hdrvivid", hdrvivid},
                 {"hdrvivid_stagger2exp", hdrvivid_stagger2exp},
                 {"standardvideo", standardvideo},
                 {"standardvideo_stagger2exp", standardvideo_stagger2exp},
                 {"standard_ispnn", standard_ispnn},
                 {"video4k_ispnn", video4k_ispnn},
                 {"hdr_ispnn", hdr_ispnn}},
}};

}
}
