// The line chart's picture: one line a table row across the columns, the row's marker at each
// point, a value axis in quarters of the table's largest value. A table with a negative value
// has no line chart (CheckChartRequest refuses it with the notice).
#pragma once

#include <string_view>

#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr std::string_view kNegativeLineChartNotice =
    "Line Chart Cannot Print Negative Values";

// Plot view of the lines, in screen pixels.
inline constexpr PixelRect kLineChartView{80, 20, 400, 161};  // pixels 80-479, rows 20-180

// The wide frame, the legend of markers and row labels, the title, the two axes and the value
// labels.
void LineChartFrame(ChartScreen& screen, const table::TableState& table, std::string_view title);

// Text row of the marker of value v: 23 less v x ValueScale rounded. A marker that would fall
// above row 1 (a value above the rounded MaxCellValue) is put on row 1.
int LineMarkerRow(double value, double value_scale);

// The frame, the lines inside the plot view and the labels and markers. With MaxCellValue 0
// (no value of 0.5 or more) every line lies on the bottom edge and every marker on row 23,
// where the labels, all 0, put them. The view and window stay set on the screen.
void DrawLineChartImage(ChartScreen& screen, const table::TableState& table,
                        std::string_view title);

}  // namespace veldrix::charts
