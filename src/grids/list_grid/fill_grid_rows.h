#pragma once

#include "grids/columns/gg_ver2_headers.h"
#include "grids/list_grid/ctr_graphical_grid_ver2.h"

#include "platform/records/cls_get_grid_data.h"

#include "host/runtime/collection.h"

#include <cstdint>
#include <string>

// Lays `grid` out for the column set `setName` with a row for each of `rows`
// and writes each row's cells 0 to its Cols(), read by `cell`. No rows leave
// the grid laid out and empty. The caller paints it.
template <class Row>
void fillGridRows(ctrGraphicalGridVer2& grid, const std::string& setName, std::int16_t visibleRows,
                  std::int16_t rowHeight, const host::runtime::Collection<Row>& rows,
                  std::string (Row::*cell)(std::int16_t) const) {
    grid.SetGrid(GGVer2Headers().GetHeaders(setName), visibleRows,
                 static_cast<std::int16_t>(rows.count() - 1),
                 static_cast<std::int16_t>(GGVer2Headers().GetHeaderCols(setName) - 1), rowHeight);
    std::int16_t r = 0;
    for (const Row& row : rows) {
        grid.Row(r);
        for (std::int16_t c = 0; c <= row.Cols(); ++c) {
            grid.Col(c);
            grid.Value((row.*cell)(c));
        }
        ++r;
    }
}

inline void fillGridRows(ctrGraphicalGridVer2& grid, const std::string& setName, std::int16_t visibleRows,
                         std::int16_t rowHeight, const host::runtime::Collection<clsGetGridData>& rows) {
    fillGridRows(grid, setName, visibleRows, rowHeight, rows, &clsGetGridData::Data);
}
