/*
 * Walks the interpolated rows and columns of a swell together and shifts the grid's cells.
 */
#include "standins/module17/swell.h"

#include <algorithm>

namespace pq::tuning::standin::module17 {

Grid operator+(Grid grid, const Swell& swell) {
    int row = swell.rows.front().index;
    for (const int height : polyline(swell.rows)) {
        int column = swell.columns.front().index;
        for (const int share : polyline(swell.columns)) {
            int& cell = grid.at(row % Grid::kRows, column);
            // Clamping follows each swell, so the order of overlapping swells can matter.
            cell = std::clamp(cell + divide_rounded(int64_t{height} * share, 100), 0, 255);
            ++column;
        }
        ++row;
    }
    return grid;
}

}
