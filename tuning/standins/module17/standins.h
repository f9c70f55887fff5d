// Stand-ins of module 17. One that takes a grid is that grid with a small change.
//
// A grid is named for its scene ("styled" is smooth and vivid alike) and its place: gain or shift,
// `wide` for the 16-bit grids, and, where a scene has several, the number of its first table.
#pragma once

#include "modules/module17/grid.h"

namespace pq::tuning::standin::module17 {

using tuning::module17::Grid;

// defaults.cpp
Table default_axis_0(const Table& styled);
Table default_axis_1(const Table& styled);
Table default_curve_0_middle();
Table default_curve_1_middle();

// plants.cpp
Grid flower_gain();
Grid flower_shift();
Grid smoothflower_wide_gain();
Grid smoothgreenplant_gain_0();
Grid smoothgreenplant_gain_3();
Grid smoothgreenplant_shift();
Grid vivid_plant_shift(const Grid& smooth);
Grid greenplant_gain();
Grid vividflower_wide_gain(const Grid& greenplant);
Grid vividgreenplant_gain_3();

// others.cpp
Grid vividothers_gain_0();
Grid others_wide_gain_1(const Grid& vivid);
Grid smoothothers_gain_0();
Grid others_gain();
Grid smoothothers_gain_3();
Grid others_gain_7();
Grid others_shift();
Grid others_shift_17();
Grid video_others_gain(const Grid& still);
Grid video_others_shift(const Grid& still);

// bluesky.cpp
Grid bluesky_wide_shift();
Grid bluesky_wide_gain();
Grid styled_bluesky_gain();
Grid styled_bluesky_shift(const Grid& others);
Grid smoothbluesky_wide_shift();
Grid smoothbluesky_wide_gain();
Grid vividbluesky_wide_gain(const Grid& smooth);

// food.cpp
Grid food_gain_0();
Grid food_gain_3();
Grid food_gain_7();
Grid food_shift_10();
Grid food_shift_17();
Grid smoothfood_gain_0();
Grid smoothfood_gain_3(const Grid& smooth);
Grid vividfood_gain(const Grid& smooth);
Grid smoothfood_wide_gain();
Grid styled_food_gain_7();
Grid vividfood_shift();
Grid smoothfood_shift(const Grid& vivid);
Grid styled_food_shift_17();

// night.cpp
Grid night_gain();
Grid night_shift();
Grid night_wide_shift();
Grid night_wide_gain();
Grid styled_night_gain();
Grid styled_night_shift();
Grid styled_night_wide_shift();
Grid smoothnight_wide_gain();
Grid vividnight_wide_gain(const Grid& smooth);

// sunset.cpp
Grid sunset_wide_shift();
Grid sunset_wide_gain();
Grid styled_sunset_wide_shift();
Grid styled_sunset_wide_gain();

// supernight.cpp
Grid supernight_gain();
Grid supernight_shift();
Grid supernight_wide_shift();
Grid supernight_wide_gain();
Grid styled_supernight_wide_shift();
Grid smoothsupernight_wide_gain();
Grid vividsupernight_wide_gain(const Grid& smooth);
Grid styled_supernight_gain();
Grid styled_supernight_shift();

// portrait.cpp
Grid portrait_gain();
Grid portrait_shift();
Grid styled_portrait_gain();
Grid styled_portrait_shift();
Grid styled_portrait_wide_shift();
Grid smoothportrait_wide_gain();
Grid vividportrait_wide_gain(const Grid& smooth);
Table portrait_axis_12();
Table portrait_axis_13();
Table portrait_curves_5_to_7(const Table& record4, const Table& record8);

}

namespace pq::tuning::module17 {

// Within the module, `standin::` is enough.
namespace standin = tuning::standin::module17;

}
