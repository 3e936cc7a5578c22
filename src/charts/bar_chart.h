// The two box-shaped charts: the bar chart of one chosen column (BarKind::kBar) and the stacked
// column chart of the whole table (BarKind::kColumn), on the value scale of chart_furniture.h.
#pragma once

#include <cstdint>

#include "charts/chart_furniture.h"
#include "charts/chart_screen.h"
#include "charts/chart_state.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

enum class BarKind { kBar, kColumn };

// The horizontal layout: the plot area ends at xmax; every bar or column has a slot of which
// the bar takes w and the gap the rest. Single precision, as the positions are worked out.
struct SlotLayout {
  int xmax = 0;
  float slot = 0;
  float gap = 0;
  float width = 0;
  // Left edge of the first bar, rounded (halves to even).
  float first_x = 0;
};

// Bar chart: 576 pixels shared by the bars. bar_count is 1..12.
SlotLayout BarSlots(int bar_count);
// Column chart: (48 div columns) x 9 pixels a column. columns is 1..12.
SlotLayout ColumnSlots(int columns);
// Left edge of the next bar after one at x.
float NextSlotX(const SlotLayout& layout, float x);
// Text column of the cell under the centre of a bar whose left edge is x.
int SlotTextColumn(const SlotLayout& layout, float x);

// The largest and smallest value the scale must show, each collected from a start of 0.
struct ScaleInputs {
  int32_t largest = 0;
  int32_t smallest = 0;
};
ScaleInputs BarScaleInputs(const ChartState& charts);
// Per column the sum of its positive and of its negative values, rounded after every addition.
ScaleInputs ColumnScaleInputs(const table::TableState& table);

// Draws the chart of `kind` on a cleared screen: axis, title, scale, bars or columns with their
// labels, legend and comparison list, frame. The bar chart needs BarCount of 1 or more.
void DrawBarColumnChartImage(ChartScreen& screen, const table::TableState& table,
                             const ChartState& charts, const TileSet& tiles, BarKind kind);

// The whole chart: graphics mode, the drawing, the wait for a key (printing or a snapshot on
// the way), back to text mode. A bar chart without bars draws nothing.
void DrawBarColumnChart(console::Console& console, const table::TableState& table,
                        ChartState& charts, BarKind kind);

// The B key of the Graph Options Menu: column selection, copy of the column, bar chart, and
// again, until the selection is cancelled or after the one pass a one-column table has.
void BarChartLoop(console::Console& console, const table::TableState& table, ChartState& charts);

// The C key of the Graph Options Menu: the column chart of the whole table.
void ColumnChart(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
