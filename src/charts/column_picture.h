// The column chart's picture: the stacked column chart of the whole table, one column a table
// column and one segment a row, on the value scale of box_chart_layout.h, with the legend of the
// rows and the comparison list.
#pragma once

#include <string_view>

#include "charts/box_chart_layout.h"
#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

// Per column the sum of its positive and of its negative values, rounded after every addition.
ScaleInputs ColumnScaleInputs(const table::TableState& table);

// Draws the column chart on a cleared screen: axis, title, scale, the legend of the rows with
// tile swatches, the comparison list (each column's total as a share of the scale's top; with a
// top of 0 a share has no value and its field shows a dash), the column labels and the stacked
// columns, frame.
void DrawColumnChartImage(ChartScreen& screen, const table::TableState& table,
                          std::string_view title, const TileSet& tiles);

}  // namespace veldrix::charts
