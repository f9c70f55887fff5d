#include "modules/module17/grid.h"

#include <stdexcept>
#include <string>

namespace pq::tuning::module17 {

int& Grid::at(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
        throw std::out_of_range("no cell in row " + std::to_string(row) + ", column " +
                                std::to_string(column) + " of a grid");
    }
    return cells_[row * kColumns + column];
}

Grid Grid::with_rows(const Table& rows, const Table& values) const {
    Grid grid = *this;
    for (const int row : rows) {
        for (int column = 0; column < values.size(); ++column) {
            grid.at(row, column) = values[column];
        }
    }
    return grid;
}

Grid Grid::with_column(int column, const Table& rows, const Table& values) const {
    Grid grid = *this;
    for (int i = 0; i < rows.size(); ++i) {
        grid.at(rows[i], column) = values[i];
    }
    return grid;
}

Grid Grid::with_cells(const Table& rows, const Table& columns, int value) const {
    Grid grid = *this;
    for (const int row : rows) {
        for (const int column : columns) {
            grid.at(row, column) = value;
        }
    }
    return grid;
}

Grid Grid::with_added(const Table& rows, const Table& columns, int amount) const {
    Grid grid = *this;
    for (const int row : rows) {
        for (const int column : columns) {
            grid.at(row, column) += amount;
        }
    }
    return grid;
}

Grid Grid::with_neutral_rows(const Table& rows) const {
    return with_rows(rows, repeat(kNeutral, kColumns));
}

Grid Grid::with_neutral_margin() const {
    return with_rows(through(0, kRows - 1), repeat(kNeutral, 4));
}

}
