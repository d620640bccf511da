/*
 * Tests that fillGridRows copies a collection of rows into a grid, using the columns registered
 * under the name "set". The fixture registers three columns in a fresh headers registry and then
 * hands an empty grid to each test. Rows() and DataCols() give the last zero-based index, so an
 * empty grid reports -1 rows. A row with fewer cells than the set has columns leaves its remaining
 * cells empty.
 */
#include "grids/list_grid/fill_grid_rows.h"

#include "grids/columns/column_kinds.h"

#include "host/runtime/global.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A row as the grid reads one: cells 0 to Cols().
struct Line {
    std::vector<std::string> cells;
    // Returns the last cell index, one less than the count, so a three-cell row gives 2.
    std::int16_t Cols() const { return static_cast<std::int16_t>(cells.size() - 1); }
    std::string cell(std::int16_t c) const { return cells[static_cast<std::size_t>(c)]; }
};

class FillGridRows : public testing::Test {
  protected:
    FillGridRows() {
        // Registers columns c1 to c3, so the grid's last data column index is 2.
        for (std::int16_t index = 1; index <= 3; ++index)
            GGVer2Headers().Add("set", "c" + std::to_string(index), kColumnTextLeft, index, 50, "", 0, 100,
                                nullptr, nullptr);
    }

    // Members are built before the constructor body runs, so this registry is already installed
    // when the columns are added to it.
    host::runtime::ScopedInstall<clsGGVer2Headers> registry{gGGVer2Headers,
                                                            std::make_unique<clsGGVer2Headers>()};
    ctrGraphicalGridVer2 grid;
};

// A row shorter than the set leaves its last cells empty.
TEST_F(FillGridRows, EachRowFillsItsCellsInTheSetsColumns) {
    host::runtime::Collection<Line> rows;
    rows.add({{"a", "b", "c"}});
    rows.add({{"d", "e"}});
    fillGridRows(grid, "set", 10, 22, rows, &Line::cell);

    // Two rows give a last row index of 1. Three columns give a last column index of 2.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.DataCols(), 2);
    std::vector<std::string> cells;
    for (std::int16_t r = 0; r <= grid.Rows(); ++r)
        for (std::int16_t c = 0; c <= grid.DataCols(); ++c)
            cells.push_back(grid.GetData(r, c));
    // Cells are read row by row. The second row had only "d" and "e", so its third cell is empty.
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "b", "c", "d", "e", ""}));
}

TEST_F(FillGridRows, NoRowsLeaveTheGridEmpty) {
    fillGridRows(grid, "set", 10, 22, host::runtime::Collection<clsGetGridData>{});
    // With no rows the grid still takes its columns from the set, so only the row index drops to
    // -1.
    EXPECT_EQ(grid.Rows(), -1);
    EXPECT_EQ(grid.DataCols(), 2);
}

} // namespace
