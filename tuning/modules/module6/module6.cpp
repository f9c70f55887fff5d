// Module 6: white balance, at the start of the AWB block.
#include "layout/definition.h"
#include "module_table.h"
#include "modules/module6/curve_record.h"
#include "modules/module6/parts.h"

namespace pq::tuning::module6 {
namespace {

void defaults(Module& m) {
    default_fields(m);
    default_tables(m);
    default_lists(m);
}

void preview_and_capture(Module& m) {
    photo_fields(m);
    tuned_tables(m);
    photo_lists(m);
}

void video(Module& m) {
    video_fields(m);
    tuned_tables(m);
    video_lists(m);
}

void video_aperture(Module& m) {
    video(m);
    m.set(kSecondList.records[1], kTail, {0.06, 0});
}

const Registration kModule{{
    .number = 6,
    // The last word of the last curve record lies beyond the span; it is always zero.
    .extent = {span_of(6).first, kSecondList.records.end()},
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture},
                 {"video", video},
                 {"video_aperture", video_aperture}},
}};

}
}
