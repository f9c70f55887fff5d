// Module 51, video: the small values that are tuned record by record. Each variant starts from its
// nearest sibling, and keeps that sibling's values wherever it has none of its own.
#include "modules/module51/module51.h"
#include "standins/module51.h"

namespace pq::tuning::module51::grades {
namespace {

// Common to HDR video with and without ispnn.
void all_hdr(Module& m) {
    m.set_words(kRecords[0], {{80, 36}, {352, 50}, {388, 56}});
    m.set_words(kRecords[3], {{116, 80}, {136, 20}});
    m.set_words(kRecords[7], {{120, 68}});
    m.set_words(kRecords[10], {{120, {68, 68}}, {336, {100, 10}}, {356, 8}});
    m.set_words(kRecords[11], {{56, {62, 62}}, {384, repeat(80, 4)}});
    m.set_words(kRecords[14], {{328, {60, 60}}});
    m.set_words(kRecords[15],
                {{56, {60, 60}}, {76, {64, 64}}, {112, repeat(88, 4)}, {136, 28}, {328, {60, 60}}});
    m.set_words(kRecords[16], {{112, 90}});
}

// Common to standard video and both stagger modes.
void all_but_hdrvivid(Module& m) {
    m.set_words(kRecords[4], {{384, {100, 120}}});
}

}

void hdrvivid(Module& m) {
    standin::module51::hdrvivid_grades(m);
    all_hdr(m);
    m.set_words(kRecords[0], {{116, 56}, {384, 80}});
    m.set_words(kRecords[3], {{112, 96}});
    m.set_words(kRecords[4], {{136, 20}, {384, {90, 105}}});
    m.set_words(kRecords[7], {{112, {120, 120}}, {384, {100, 100}}});
    m.set_words(kRecords[8], {{112, {105, 105}}, {384, {120, 120}}});
    m.set_words(kRecords[9], {{112, {120, 120}}, {384, {120, 120}}});
    m.set_words(kRecords[10], {{112, {100, 100}}, {384, {100, 80, 70}}});
    m.set_words(kRecords[13], {{384, {70, 70}}});
}

void hdrvivid_stagger2exp(Module& m) {
    hdrvivid(m);
    all_but_hdrvivid(m);
    m.set_words(kRecords[0], {{116, 50}});
    m.set_words(kRecords.range(7, 8), {{112, {96, 96}}, {384, {88, 88}}});
    m.set_words(kRecords[9], {{112, {100, 100}}, {384, {94, 94}}});
    m.set_words(kRecords[10], {{112, {88, 88}}, {384, {92, 72, 64}}});
}

void standardvideo(Module& m) {
    hdrvivid(m);
    standin::module51::standardvideo_grades(m);
    all_but_hdrvivid(m);
    m.set_words(kRecords[7], {{384, {85, 85}}});
    m.set_words(kRecords[8], {{384, {90, 85}}});
    m.set_words(kRecords[9], {{112, {105, 105}}, {384, {100, 95}}});
    m.set_words(kRecords[10], {{348, {74, 70}}, {384, {105, 90}}});
    m.set_words(kRecords[11], {{348, 74}, {384, {120, 100, 74}}});
    m.set_words(kRecords[12], {{384, {120, 110, 74}}});
    m.set_words(kRecords[13], {{384, {130, 110}}});
    m.set_words(kRecords[14], {{384, {80, 66}}});
}

void standardvideo_stagger2exp(Module& m) {
    standardvideo(m);
    m.set_words(kRecords.range(7, 9), {{384, {120, 120}}});
    m.set_words(kRecords[9], {{112, {120, 120}}});
    m.set_words(kRecords[10], {{348, {20, 100}}, {384, {100, 80}}});
    m.set_words(kRecords[11], {{348, 64}, {384, {70, 64, 64}}});
    m.set_words(kRecords[12], {{384, {68, 64, 64}}});
    m.set_words(kRecords[13], {{384, {70, 70}}});
    m.set_words(kRecords[14], {{384, {70, 56}}});
}

void standard_ispnn(Module& m) {
    standardvideo_stagger2exp(m);
    standin::module51::ispnn_grades(m);
    m.set_words(kRecords[0], {{80, 38}, {352, 38}, {384, {64, 60}}});
    m.set_words(kRecords[3], {{112, {68, 68}}, {136, 16}});
    m.set_words(kRecords[4], {{136, 16}});
    m.set_words(kRecords[7], {{120, 88}});
    m.set_words(kRecords[10], {{120, {70, 44}}, {336, {0, 16}}, {356, 0}});
    m.set_words(kRecords[11], {{56, {52, 52}}, {384, {64, 56, 56, 56}}});
    m.set_words(kRecords[14], {{328, {52, 52}}});
    m.set_words(kRecords[15],
                {{56, {62, 62}}, {76, {50, 50}}, {112, repeat(65, 4)}, {136, 16}, {328, {55, 55}}});
    m.set_words(kRecords[16], {{112, 80}});
}

void hdr_ispnn(Module& m) {
    standard_ispnn(m);
    all_hdr(m);
    m.set_words(kRecords[0], {{384, 70}});
    m.set_words(kRecords[3], {{112, 80}});
}

}
