// One chart on the screen, as the menus show it: graphics mode, the chart's picture, the wait
// for its key (P prints it, F writes a snapshot), text mode again.
#pragma once

#include "charts/chart_state.h"
#include "charts/render_chart.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The request must pass CheckChartRequest. A chart drawn inside a view (the line chart's plot
// view) has that view cleared before text mode; the rest of the picture stays in the graphics
// memory.
void ShowChart(console::Console& console, const table::TableState& table, ChartState& charts,
               const ChartRequest& request);

}  // namespace veldrix::charts
