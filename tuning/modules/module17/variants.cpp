// Module 17: a variant for each subject, plain, smooth or vivid. "Styled" serves smooth and vivid.
#include "modules/module17/writers.h"

namespace pq::tuning::module17 {
namespace {

const Registration kModule{{
    .number = 17,
    .extent = {280'848, 449'172},  // the word after the last block lies past the span
    .defaults = defaults,
    .variants =
        {
            {"smoothflower", smoothflower},
            {"vividflower", vividflower},
            {"smoothgreenplant", smoothgreenplant},
            {"vividgreenplant", vividgreenplant},
            {"smoothothers_and_pet", smoothothers},
            {"vividothers_and_pet", vividothers},
            {"video_others", video_others},
            {"bluesky", bluesky},
            {"smoothbluesky", smoothbluesky},
            {"vividbluesky", vividbluesky},
            {"food", food},
            {"smoothfood", smoothfood},
            {"vividfood", vividfood},
            {"night", night},
            {"smoothnight", smoothnight},
            {"vividnight", vividnight},
            {"sunset", sunset},
            {"styled_sunset", styled_sunset},
            {"supernight", supernight},
            {"smoothsupernight", smoothsupernight},
            {"vividsupernight", vividsupernight},
            {"portrait", portrait},
            {"smoothportrait", smoothportrait},
            {"vividportrait", vividportrait},
            {"video_portrait", video_portrait},
        },
}};

}
}
