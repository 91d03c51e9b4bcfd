// Table tests whose failing row names itself: GoogleTest shows the file and line where the row
// was written, and what the row is, beside every failure of that row.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace mirtaz::testing {

// Where a row was written; MIRTAZ_ROW fills it in.
struct RowSource {
    const char* File = "";
    int Line = 0;
};

// Runs `check(row)` for every row (each row's first member is its RowSource `Source`), under a
// trace of the row's source line and what `describe(row)` says of it.
template <typename Rows, typename Describe, typename Check>
void ForEachRow(const Rows& rows, Describe describe, Check check) {
    for (const auto& row : rows) {
        const ::testing::ScopedTrace trace(row.Source.File, row.Source.Line, describe(row));
        check(row);
    }
}

} // namespace mirtaz::testing

// The first value of a table row: {MIRTAZ_ROW, ...}.
#define MIRTAZ_ROW                                                                                 \
    ::mirtaz::testing::RowSource {                                                                 \
        __FILE__, __LINE__                                                                         \
    }
