// The pieces every chart is built from: the double outer frame, legend boxes and lines, the
// title, the value scale of the bar and column charts and the value labels of the line chart.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

// RowCount < 6 and ColumnCount < 6: the wide frame and the wide title centre.
bool WideLayout(const table::TableState& table);

// The double outer frame: wide (0,2)-(639,199) and (5,4)-(634,197), narrow (0,2)-(494,199) and
// (5,4)-(490,197).
void ChartFrame(ChartScreen& screen, bool wide);

// The two boxes around a legend of `entries` lines whose top pixel row is `top`; the caller
// writes the heading.
void LegendBox(ChartScreen& screen, int top, int entries);

// The title a chart shows when none is asked for: the table's own, in its top-left cell.
std::string_view TableTitle(const table::TableState& table);

// One legend line per table row from text column 64: symbol i, ") ", the first 11 characters
// of row label i; then the title on row 2, centred on column 40 under WideLayout, else 33.
// Symbols are entries 1..12 (MarkerSymbols or ColumnLetters).
void DrawLegendEntries(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       const std::array<uint8_t, 13>& symbols, bool fixed_offset);
void DrawLegendEntries(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       const std::array<char, 13>& symbols, bool fixed_offset);

// The bar and column charts' title on row 2, starting at centre - L/2 rounded (halves to even);
// centre is 39 (bar chart, column chart under WideLayout) or 33.
void ChartTitle(ChartScreen& screen, std::string_view title, int centre);

// The value scale of the bar and column charts.
struct BarScaleValues {
  // Kept in 64 bits: rounding a value near the 32-bit limit to the unit can pass the limit.
  int64_t unit = 1;
  int64_t top = 0;
  int64_t bottom = 0;
  // top - bottom; never 0: when every value is 0 (top and bottom 0) it is 1, so heights
  // computed as value / range * 147 come out 0 and the chart shows an empty plot area.
  int64_t range = 1;
  int baseline = 171;  // pixel row y0 of the value 0
  bool all_zero = false;
};

// Plot area pixel rows of the bar and column charts.
inline constexpr int kPlotTop = 24;
inline constexpr int kPlotBottom = 171;
inline constexpr int kPlotHeight = kPlotBottom - kPlotTop;  // 147
inline constexpr int kValueAxisX = 48;

// largest >= 0 >= smallest, each collected from a start of 0.
BarScaleValues BarScale(int32_t largest, int32_t smallest);

// Value axis, in the order the charts draw it:
// the axis line (48,24)-(48,171);
void DrawValueAxisLine(ChartScreen& screen);
// the tick marks (45,24)-(48,24) and (45,171)-(48,171);
void DrawValueAxisTicks(ChartScreen& screen);
// the "0" on the zero row when the scale goes below 0, and the baseline (45,y0)-(xmax,y0);
void DrawZeroLabelAndBaseline(ChartScreen& screen, const BarScaleValues& scale, int xmax);
// after the bars: the intermediate "_" ticks with their labels, the bottom label on row 22 and
// the top value on row 4, column 2.
void DrawScaleLabels(ChartScreen& screen, const BarScaleValues& scale);

// Text row of the "0" label for a baseline at pixel row y0.
int ZeroLabelRow(int baseline);

// The decimal text of v, trailing blanks removed, at column 3 when -100 < v < 10, else 2.
void PrintScaleLabel(ChartScreen& screen, int row, int64_t v);

// The line chart's value labels: "-" at rows 18, 13, 8, 3, column 10, and m * k / 4 for k = 1..4
// at column 2 of the same rows, "##.#^^^^" when m > 999999, else "#######".
void LineAxisLabels(ChartScreen& screen, int32_t m);

}  // namespace veldrix::charts
