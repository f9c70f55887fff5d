#include "standins/module6/tables.h"

#include <algorithm>
#include <array>

#include "modules/module6/layout.h"
#include "standins/recipes.h"

namespace pq::tuning::standin::module6 {
namespace {

using namespace tuning::module6;

// `cell(row, column)`, row by row.
template <typename Function>
Table grid(Shape shape, Function cell) {
    return tabulate(shape.rows * shape.columns,
                    [&](int i) { return cell(i / shape.columns, i % shape.columns); });
}

// A 32nd of the way from `value` to `neutral`.
int eased(int value, int neutral) {
    return value - (value - neutral) / 32;
}

// The course of one matrix element: its value in the first record, at two turns, and in the last.
Table course(int first, int early, int late, int last) {
    return polyline({{0, first}, {280, early}, {560, late}, {kMatrixCount - 1, last}});
}

// An ellipse on a map, in cells.
struct Dome {
    int row;
    int column;
    int half_height;
    int half_width;
};

Table dome_map(const Dome& dome) {
    constexpr int64_t kPeak = 127;
    const int radius = dome.half_height * dome.half_width;
    return grid(kMapShape, [&](int row, int column) {
        const int down = (row - dome.row) * dome.half_width;
        const int across = (column - dome.column) * dome.half_height;
        const int drop =
            divide_rounded(kPeak * (down * down + across * across), int64_t{radius} * radius);
        return std::clamp(static_cast<int>(kPeak) - drop, 0, 16 * column);
    });
}

// The first member is the reciprocal of a surface that rises along each row.
int first_member(int row, int column, int shift) {
    constexpr int kScale = 100'000'000;
    constexpr int kLargest = 65'535;
    const int top = 14'420 + 142 * column + divide_rounded(37 * column * column, 100);
    const int bottom = -3'600 + 250 * column + divide_rounded(3'214 * column * column, 1'000);
    const int surface = blend(top, bottom, row, kMapShape.rows - 1) - shift;
    return surface <= kScale / kLargest ? kLargest : divide_rounded(kScale, surface);
}

Table shifted_pair_map(int first_shift, int second_shift) {
    const Table top = polyline({{0, 956}, {10, 886}, {50, 720}, {kMapShape.columns - 1, 581}});
    return grid(kMapShape, [&](int row, int column) {
        const int second = top[column] - blend(0, 1'565, row, kMapShape.rows - 1) - second_shift;
        return Table{first_member(row, column, first_shift),
                     second == 0 ? 1 : static_cast<uint16_t>(second)};
    });
}

struct Corners {
    int top_left;
    int top_right;
    int bottom_left;
    int bottom_right;
};

int plane(const Corners& corners, int row, int column) {
    const int top = blend(corners.top_left, corners.top_right, column, kPairGridShape.columns - 1);
    const int bottom =
        blend(corners.bottom_left, corners.bottom_right, column, kPairGridShape.columns - 1);
    return blend(top, bottom, row, kPairGridShape.rows - 1);
}

// Levels are in ten-thousandths. Every ramp starts with six entries at the floor.
Reals ramps(int floor, int peak) {
    const Table levels = tabulate(kStretchCount, [=](int stretch) {
        return polyline({{0, floor}, {5, floor}, {kStretchLength - 1, peak - 100 * stretch}});
    });
    return divided(levels, 10'000);
}

Reals lowered_float_tables(int drop) {
    return {ramps(344, 28'323 - drop), ramps(408, 31'942 - drop)};
}

}

Table matrices() {
    const std::array<Table, 9> elements{{
        // Top row.
        course(13'400, 50'181, 1'343, 10'700),
        course(4'570, 15'000, 500, 3'780),
        course(520, 900, -1'600, -480),
        // Middle row.
        course(-2'400, -7'518, -222, -2'230),
        course(3'090, 9'000, 300, 1'110),
        course(-2'550, -9'575, -97, -2'580),
        // Bottom row.
        course(2'850, 10'000, 400, 3'580),
        course(8'740, 30'000, 1'000, 10'920),
        course(18'760, 65'415, 2'002, 19'830),
    }};
    return tabulate(kMatrixCount, [&](int record) {
        Table words = 1;
        for (const Table& element : elements) {
            words.append(element[record]);
        }
        return words;
    });
}

Table default_matrices() {
    Table words = matrices();
    for (int& word : words) {
        word = eased(word, 0);
    }
    return words;
}

Table byte_maps() {
    return {
        dome_map({.row = 24, .column = 59, .half_height = 30, .half_width = 62}),
        dome_map({.row = 21, .column = 49, .half_height = 25, .half_width = 64}),
        dome_map({.row = 21, .column = 60, .half_height = 27, .half_width = 59}),
        dome_map({.row = 21, .column = 54, .half_height = 14, .half_width = 56}),
    };
}

Table default_byte_maps() {
    Table heights = byte_maps();
    for (int& height : heights) {
        height = height * 15 / 16;
    }
    return heights;
}

Table pair_map() {
    return shifted_pair_map(0, 0);
}

Table default_pair_map() {
    return shifted_pair_map(100, 8);
}

Table pair_grid() {
    return grid(kPairGridShape, [](int row, int column) {
        return Table{plane({924, 2'343, 615, 1'680}, row, column),
                     plane({1'154, 910, 1'020, 681}, row, column)};
    });
}

Table default_pair_grid() {
    Table members = pair_grid();
    for (int& member : members) {
        member = eased(member, 1'024);
    }
    return members;
}

Reals float_tables() {
    return lowered_float_tables(0);
}

Reals default_float_tables() {
    return lowered_float_tables(1'000);
}

}
