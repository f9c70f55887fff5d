#include "modules/module57/layout.h"
#include "modules/module57/writers.h"

namespace pq::tuning::module57 {
namespace {

const Registration kModule{{
    .number = 57,
    .extent = {kRecords.in_use.offset, kTailRows.end()},
    .defaults = defaults,
    .variants =
        {
            {"preview", preview},
            {"preview_thirdparty", preview_thirdparty},
            {"preview_greaterthan2k", preview_greaterthan2k},
            {"capture", capture},
            {"capture_highres_and_quad", capture_highres_and_quad},
            {"capture_professional", capture_professional},
            {"airawhdrp", airawhdrp},
            {"airawhdrpface", airawhdrpface},
            {"airawhdrpquard", airawhdrpquard},
            {"airawhdrpquardface", airawhdrpquardface},
            {"airawzoom", airawzoom},
            {"airawzoomface", airawzoomface},
            {"airawpsfface", airawpsfface},
            {"video", video},
            {"ispnn", ispnn},
        },
}};

}
}
