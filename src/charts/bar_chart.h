// The two box-shaped charts as the Graph Options Menu starts them: the bar chart of one chosen
// column (B) and the stacked column chart of the whole table (C). Their pictures are
// bar_picture.h and column_picture.h.
#pragma once

#include "charts/chart_state.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The B key of the Graph Options Menu: column selection, copy of the column, bar chart, and
// again, until the selection is cancelled or after the one pass a one-column table has. A
// column without bars (an empty first row label) shows no chart.
void BarChartLoop(console::Console& console, const table::TableState& table, ChartState& charts);

// The C key of the Graph Options Menu: the column chart of the whole table.
void ColumnChart(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
