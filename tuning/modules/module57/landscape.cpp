// Module 57 in the landscape leaves of capture. All but airawpsfface differ only in the matrix.
#include <algorithm>

#include "modules/module57/settings.h"
#include "modules/module57/writers.h"

namespace pq::tuning::module57 {
namespace {

// One value per record fills that record's whole matrix.
void flat_matrices(Module& m, const Table& fills) {
    set_landscape_words(m);
    for (int record = 0; record < kRecords.count; ++record) {
        m.set(kRecords[record], kMatrix, repeat(fills[record], kMatrixSize));
    }
}

// The default matrix times `quarters` / 4, rounded down.
Table in_quarters(int quarters) {
    Table matrix = default_matrix();
    for (int& entry : matrix) {
        entry = entry * quarters / 4;
    }
    return matrix;
}

void quard_common(Module& m) {
    set_landscape_words(m);
    m.set(kRecords.range(20, 31), kMatrix, repeat(3, kMatrixSize));
}

}

void airawhdrp(Module& m) {
    flat_matrices(m, {repeat(6, 4), repeat(8, 10), repeat(10, 3), repeat(6, 15)});
}

void airawhdrpface(Module& m) {
    flat_matrices(m, {repeat(4, 13), repeat(6, 2), repeat(8, 3), repeat(4, 14)});
}

void airawzoom(Module& m) {
    flat_matrices(m, repeat(4, kRecords.count));
}

void airawzoomface(Module& m) {
    flat_matrices(m, repeat(1, kRecords.count));
}

void airawhdrpquard(Module& m) {
    Table raised = default_matrix();
    std::replace(raised.begin(), raised.end(), 20, 21);

    quard_common(m);
    m.set(kRecords.range(0, 3), kMatrix, in_quarters(6));
    m.set(kRecords.range(4, 19), kMatrix, raised);
}

void airawhdrpquardface(Module& m) {
    quard_common(m);
    m.set(tuned_records(), kMatrix, in_quarters(3));
}

void airawpsfface(Module& m) {
    const Table rows{
        {4, 6, 12, 16}, {3, 6, 12, 16}, {4, 4, 10, 15},
        {4, 6, 10, 15}, {4, 6, 10, 10}, {4, 8, 12, 16},
    };
    m.set(tuned_records(), kMatrix, doubled_rows(rows));
}

}
