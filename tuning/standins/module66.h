// Stand-ins for module 66.
#pragma once

#include <vector>

#include "layout/table.h"

namespace pq::tuning::standin::module66 {

// Phases 0 to 4 of one set's two filters.
struct Filters {
    int set;
    Table short_phases;
    Table long_phases;
};

// Wider kernels than the scenes', the long ones with slightly negative ends. Set 1 stays zero.
inline std::vector<Filters> default_filters() {
    return {
        {0,
         {{46, 164, 46, 0},
          {36, 164, 57, -1},
          {24, 158, 74, 0},
          {14, 143, 97, 2},
          {6, 122, 122, 6}},
         {{-6, 50, 168, 50, -6, 0},
          {-6, 35, 166, 68, -5, -2},
          {-5, 22, 156, 86, 0, -3},
          {-5, 14, 141, 106, 4, -4},
          {-4, 9, 123, 123, 9, -4}}},
        {2,
         {{52, 152, 52, 0},
          {38, 150, 68, 0},
          {26, 143, 84, 3},
          {17, 131, 101, 7},
          {12, 116, 116, 12}},
         {{-3, 63, 136, 63, -3, 0},
          {-4, 48, 134, 78, 1, -1},
          {-4, 35, 129, 92, 6, -2},
          {-4, 23, 122, 105, 12, -2},
          {-3, 17, 114, 114, 17, -3}}},
        {3,
         {{56, 144, 56, 0},
          {42, 142, 72, 0},
          {30, 136, 86, 4},
          {21, 125, 101, 9},
          {14, 114, 114, 14}},
         {{-1, 66, 126, 66, -1, 0},
          {-2, 52, 125, 79, 4, -2},
          {-3, 39, 122, 91, 9, -2},
          {-3, 28, 116, 102, 15, -2},
          {-3, 22, 109, 109, 22, -3}}},
    };
}

}
