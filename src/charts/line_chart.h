// The line chart as the Graph Options Menu starts it (L); its picture is line_picture.h.
#pragma once

#include "charts/chart_state.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The L key of the Graph Options Menu. A table with a negative value gets a notice over the
// menu for 2 seconds instead, and nothing is drawn.
void DrawLineChart(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
