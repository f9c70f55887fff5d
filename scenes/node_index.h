// Every node below the root, by namespace. This is where a node lives, not who leads to it: many
// are registered by several parents, and only the nodes' own maps tell which.
#pragma once

#include "pq_setting.h"

namespace pq::wendimoor::zel::v415tqe::k412 {

walk_step update;

// clang-format off
namespace capture { walk_step update;
    namespace aperture { walk_step update; }
    namespace flash { walk_step update; }
    namespace highres { walk_step update; }
    namespace panorama { walk_step update; }
    namespace portraitmode { walk_step update; }
    namespace professional { walk_step update; }
    namespace quad { walk_step update; }
    namespace stagger2exp { walk_step update; }
    namespace staggerlong { walk_step update; }
    namespace standard { walk_step update;
        namespace realityothers { walk_step update;
            namespace colorcheck { walk_step update; }
            namespace landscape { walk_step update;
                namespace airawhdrp { walk_step update; }
                namespace airawhdrpface { walk_step update; }
                namespace airawhdrplite { walk_step update; }
                namespace airawhdrpliteface { walk_step update; }
                namespace airawhdrplitequard { walk_step update; }
                namespace airawhdrplitequardface { walk_step update; }
                namespace airawhdrpquard { walk_step update; }
                namespace airawhdrpquardface { walk_step update; }
                namespace airawpsf { walk_step update; }
                namespace airawpsfface { walk_step update; }
                namespace airawzoom { walk_step update; }
                namespace airawzoomface { walk_step update; }
                namespace yuv { walk_step update; }
            }
            namespace moon { walk_step update; }
            namespace smoothflower { walk_step update; }
            namespace smoothgreenplant { walk_step update; }
            namespace smoothothers { walk_step update; }
            namespace text { walk_step update; }
            namespace vividflower { walk_step update; }
            namespace vividgreenplant { walk_step update; }
            namespace vividothers { walk_step update; }
        }
        namespace realityportrait { walk_step update;
            namespace groupportrait { walk_step update; }
            namespace portrait { walk_step update; }
        }
        namespace xothers { walk_step update;
            namespace bluesky { walk_step update; }
            namespace food { walk_step update; }
            namespace night { walk_step update; }
            namespace pet { walk_step update; }
            namespace smoothbluesky { walk_step update; }
            namespace smoothfood { walk_step update; }
            namespace smoothnight { walk_step update; }
            namespace smoothpet { walk_step update; }
            namespace smoothsunset { walk_step update; }
            namespace smoothsupernight { walk_step update; }
            namespace sunset { walk_step update; }
            namespace supernight { walk_step update; }
            namespace vividbluesky { walk_step update; }
            namespace vividfood { walk_step update; }
            namespace vividnight { walk_step update; }
            namespace vividpet { walk_step update; }
            namespace vividsunset { walk_step update; }
            namespace vividsupernight { walk_step update; }
        }
        namespace xportrait { walk_step update;
            namespace groupportrait { walk_step update; }
            namespace portrait { walk_step update; }
            namespace smoothgroupportrait { walk_step update; }
            namespace smoothportrait { walk_step update; }
            namespace vividgroupportrait { walk_step update; }
            namespace vividportrait { walk_step update; }
        }
    }
    namespace supernight { walk_step update; }
    namespace thirdparty { walk_step update;
        namespace greaterthan2k { walk_step update;
            namespace mfnr { walk_step update; diff_step impl_diff; }
            namespace portrait3rd { walk_step update;
                namespace mfnr { walk_step update; }
            }
        }
    }
    namespace timelapse { walk_step update; }
}
namespace preview { walk_step update;
    namespace aperture { walk_step update; }
    namespace flash { walk_step update; }
    namespace highres { walk_step update; }
    namespace panorama { walk_step update; }
    namespace portraitmode { walk_step update; }
    namespace professional { walk_step update; }
    namespace quad { walk_step update; }
    namespace scanmode { walk_step update; }
    namespace stagger2exp { walk_step update; }
    namespace staggerlong { walk_step update; }
    namespace standard { walk_step update;
        namespace realityothers { walk_step update;
            namespace colorcheck { walk_step update; }
            namespace landscape { walk_step update;
                namespace yuv { walk_step update; }
            }
            namespace moon { walk_step update; }
            namespace smoothflower { walk_step update; }
            namespace smoothgreenplant { walk_step update; }
            namespace smoothothers { walk_step update; }
            namespace text { walk_step update; }
            namespace vividflower { walk_step update; }
            namespace vividgreenplant { walk_step update; }
            namespace vividothers { walk_step update; }
        }
        namespace realityportrait { walk_step update;
            namespace groupportrait { walk_step update; }
            namespace portrait { walk_step update; }
        }
        namespace xothers { walk_step update;
            namespace bluesky { walk_step update; }
            namespace food { walk_step update; }
            namespace night { walk_step update; }
            namespace smoothbluesky { walk_step update; }
            namespace smoothfood { walk_step update; }
            namespace smoothnight { walk_step update; }
            namespace smoothsunset { walk_step update; }
            namespace smoothsupernight { walk_step update; }
            namespace sunset { walk_step update; }
            namespace supernight { walk_step update; }
            namespace vividbluesky { walk_step update; }
            namespace vividfood { walk_step update; }
            namespace vividnight { walk_step update; }
            namespace vividsunset { walk_step update; }
            namespace vividsupernight { walk_step update; }
        }
        namespace xportrait { walk_step update;
            namespace groupportrait { walk_step update; }
            namespace portrait { walk_step update; }
            namespace smoothgroupportrait { walk_step update; }
            namespace smoothportrait { walk_step update; }
            namespace vividgroupportrait { walk_step update; }
            namespace vividportrait { walk_step update; }
        }
    }
    namespace supernight { walk_step update; }
    namespace thirdparty { walk_step update;
        namespace greaterthan2k { walk_step update; }
        namespace scan { walk_step update; }
    }
    namespace timelapse { walk_step update; }
}
namespace video { walk_step update;
    namespace hdrvivid { walk_step update;
        namespace macroshot { walk_step update;
            namespace video4k { walk_step update; }
        }
        namespace stagger2exp { walk_step update;
            namespace portrait { walk_step update; }
            namespace tripod { walk_step update; }
            namespace tripodportrait { walk_step update; }
            namespace video4k { walk_step update; }
            namespace videoportrait4k { walk_step update; }
        }
        namespace standard { walk_step update;
            namespace portrait { walk_step update; }
            namespace standardispnn { walk_step update;
                namespace ispnn { walk_step update; }
            }
            namespace tripod { walk_step update; }
            namespace tripodportrait { walk_step update; }
            namespace video4k { walk_step update; }
            namespace videoportrait4k { walk_step update; }
        }
    }
    namespace standardvideo { walk_step update;
        namespace aperture { walk_step update; }
        namespace colorcheck { walk_step update; }
        namespace dualvideo { walk_step update; }
        namespace macroshot { walk_step update; }
        namespace professional { walk_step update; }
        namespace slowmotion { walk_step update; }
        namespace smartcamera { walk_step update; }
        namespace stagger2exp { walk_step update;
            namespace portrait { walk_step update; }
            namespace tripod { walk_step update; }
            namespace tripodportrait { walk_step update; }
            namespace video4k { walk_step update; }
            namespace videoportrait4k { walk_step update; }
        }
        namespace standard { walk_step update;
            namespace portrait { walk_step update; }
            namespace smooth4k { walk_step update; }
            namespace smoothothers { walk_step update; }
            namespace smoothportrait { walk_step update; }
            namespace smoothportrait4k { walk_step update; }
            namespace standardispnn { walk_step update;
                namespace ispnn { walk_step update; }
            }
            namespace tripod { walk_step update; }
            namespace tripodportrait { walk_step update; }
            namespace video4k { walk_step update;
                namespace ispnn { walk_step update; }
            }
            namespace videoportrait4k { walk_step update; }
            namespace vivid4k { walk_step update; }
            namespace vividothers { walk_step update; }
            namespace vividportrait { walk_step update; }
            namespace vividportrait4k { walk_step update; }
        }
        namespace superslowmotion { walk_step update; }
        namespace thirdparty { walk_step update; }
    }
}
// clang-format on

}
