#include "modules/module0/module0.h"

namespace pq::tuning::module0 {
namespace {

const Registration kModule{{
    .number = 0,
    .defaults = defaults,
    .variants = {{"preview_and_capture", preview_and_capture},
                 {"preview_highres", preview_highres},
                 {"preview_moon", preview_moon},
                 {"preview_scan", preview_scan},
                 {"preview_supernight", preview_supernight},
                 {"preview_stagger2exp", preview_stagger2exp},
                 {"capture_stagger2exp", capture_stagger2exp},
                 {"video", video},
                 {"video_aperture", video_aperture},
                 {"video_stagger2exp", video_stagger2exp},
                 {"video_thirdparty", video_thirdparty}},
}};

}
}
