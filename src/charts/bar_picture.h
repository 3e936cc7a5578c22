// The bar chart's picture: one bar a table row for the chosen column, on the value scale of
// box_chart_layout.h, with the column's label under the bars.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/box_chart_layout.h"
#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The bar chart's lists of a column: the row labels and the column's values rounded, entries
// 1..BarCount (entry 0 unused), stopping at the first empty row label.
struct BarList {
  std::array<std::string, 13> ChartLabelList{};
  std::array<int32_t, 13> ChartValueList{};
  int16_t BarCount = 0;
};
BarList BarsOf(const table::TableState& table, int column);

ScaleInputs BarScaleInputs(const BarList& bars);

// Draws the bar chart of `column` on a cleared screen: axis, title, scale, the column's label,
// the bars with their labels, frame. The column needs a bar (a first row label) or more.
void DrawBarChartImage(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       int column, const TileSet& tiles);

}  // namespace veldrix::charts
