// The grid that makes up most of module 17.
#pragma once

#include "layout/table.h"

namespace pq::tuning::module17 {

// 48 rows of 17 cells, each 0 to 255 and neutral to begin with. The `with` functions return a
// changed copy, so calibrated values can be laid over a stand-in one after the other.
class Grid {
public:
    static constexpr int kRows = 48;
    static constexpr int kColumns = 17;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kNeutral = 128;

    // Row by row.
    const Table& cells() const { return cells_; }
    int& at(int row, int column);

    // `values` from column 0 on, in each of `rows`.
    Grid with_rows(const Table& rows, const Table& values) const;
    // One of `values` for each of `rows`.
    Grid with_column(int column, const Table& rows, const Table& values) const;
    // These two apply wherever one of `rows` crosses one of `columns`.
    Grid with_cells(const Table& rows, const Table& columns, int value) const;
    Grid with_added(const Table& rows, const Table& columns, int amount) const;

    Grid with_neutral_rows(const Table& rows) const;
    // Columns 0 to 3.
    Grid with_neutral_margin() const;

private:
    Table cells_ = repeat(kNeutral, kCells);
};

}
