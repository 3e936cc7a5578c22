#include "charts/chart_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "charts/number_format.h"

namespace veldrix::charts {

namespace {

constexpr int kLegendColumn = 64;

// A title longer than the room left of its centre starts in column 1 rather than losing its
// first characters off the left edge.
int StartColumn(long column) {
  return static_cast<int>(std::max(1L, column));
}

template <typename Symbols>
void LegendEntries(ChartScreen& screen, const table::TableState& table, std::string_view title,
                   const Symbols& symbols, bool fixed_offset) {
  const int rows = std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
  int offset = rows < 6 ? 5 : rows < 10 ? 1 : 0;
  if (fixed_offset) offset = 5;
  for (int i = 1; i <= rows; ++i) {
    std::string line(1, static_cast<char>(symbols[i]));
    line += ") ";
    line += table.ActiveTable.Cell(i, 0).substr(0, 11);
    CanvasText(screen, i + offset, kLegendColumn, line);
  }
  const long half = static_cast<long>(title.size() / 2);
  CanvasText(screen, 2, StartColumn((WideLayout(table) ? 40 : 33) - half), title);
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string_view TableTitle(const table::TableState& table) {
  return table.ActiveTable.Cell(0, 0);
}

bool WideLayout(const table::TableState& table) {
  return table.RowCount < 6 && table.ColumnCount < 6;
}

void ChartFrame(ChartScreen& screen, bool wide) {
  if (wide) {
    CanvasBox(screen, 0, 2, 639, 199);
    CanvasBox(screen, 5, 4, 634, 197);
  } else {
    CanvasBox(screen, 0, 2, 494, 199);
    CanvasBox(screen, 5, 4, 490, 197);
  }
}

void LegendBox(ChartScreen& screen, int top, int entries) {
  // Each entry adds one 8-pixel text row; 3 entries put the outer bottom edge at top + 37 and the
  // inner one at top + 35.
  CanvasBox(screen, 490, top, 623, top + 8 * entries + 13);
  CanvasBox(screen, 495, top + 2, 618, top + 8 * entries + 11);
}

void DrawLegendEntries(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       const std::array<uint8_t, 13>& symbols, bool fixed_offset) {
  LegendEntries(screen, table, title, symbols, fixed_offset);
}

void DrawLegendEntries(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       const std::array<char, 13>& symbols, bool fixed_offset) {
  LegendEntries(screen, table, title, symbols, fixed_offset);
}

void ChartTitle(ChartScreen& screen, std::string_view title, int centre) {
  const double start = RoundHalfEven(centre - static_cast<double>(title.size()) / 2);
  CanvasText(screen, 2, StartColumn(static_cast<long>(start)), title);
}

BarScaleValues BarScale(int32_t largest, int32_t smallest) {
  BarScaleValues scale;
  // Taken in 64 bits because the magnitude of the lowest int32_t does not fit in 32.
  const int64_t m = std::max(std::llabs(largest), std::llabs(smallest));
  if (m == 0) {
    // Every value is 0: no logarithm and no range. An empty plot area labelled 0 results.
    scale.all_zero = true;
    return scale;
  }
  // The unit is a power of ten that leaves the larger magnitude at roughly 32 to 316 units; below
  // 100 the logarithm is negative and the unit stays 1. For 1234 and -500, log10(12.34) rounds to
  // 1, so the unit is 10, top 1230, bottom -500 and range 1730.
  const int e =
      std::max(0, static_cast<int>(RoundHalfEven(std::log10(static_cast<double>(m) / 100.0))));
  for (int i = 0; i < e; ++i) scale.unit *= 10;
  const double unit = static_cast<double>(scale.unit);
  scale.top = static_cast<int64_t>(RoundHalfEven(largest / unit)) * scale.unit;
  scale.bottom = static_cast<int64_t>(RoundHalfEven(smallest / unit)) * scale.unit;
  scale.range = scale.top - scale.bottom;
  if (scale.range == 0) scale.range = 1;  // cannot happen with m > 0; kept as a guard
  if (scale.bottom < 0) {
    // The share of the range below zero lifts the baseline off the plot's bottom: 500 / 1730 of
    // 147 pixels is about 42.5, which gives row 129.
    const double below = static_cast<double>(-scale.bottom) / static_cast<double>(scale.range);
    scale.baseline = static_cast<int>(RoundHalfEven(kPlotBottom - below * kPlotHeight));
  }
  return scale;
}

void DrawValueAxisLine(ChartScreen& screen) {
  CanvasLine(screen, kValueAxisX, kPlotTop, kValueAxisX, kPlotBottom);
}

void DrawValueAxisTicks(ChartScreen& screen) {
  CanvasLine(screen, 45, kPlotTop, kValueAxisX, kPlotTop);
  CanvasLine(screen, 45, kPlotBottom, kValueAxisX, kPlotBottom);
}

int ZeroLabelRow(int baseline) {
  // Subtracting 1 first puts a baseline on the top pixel line of a text cell into the row above:
  // 128 gives row 16, 129 gives row 17. The lowest baseline, 171, gives row 22, where
  // DrawScaleLabels prints the bottom value.
  return (baseline - 1) / 8 + 1;
}

void DrawZeroLabelAndBaseline(ChartScreen& screen, const BarScaleValues& scale, int xmax) {
  if (scale.bottom < 0) CanvasText(screen, ZeroLabelRow(scale.baseline), 5, "0");
  CanvasLine(screen, 45, scale.baseline, xmax, scale.baseline);
}

void DrawScaleLabels(ChartScreen& screen, const BarScaleValues& scale) {
  const double top = static_cast<double>(scale.top);
  const int zero_row = ZeroLabelRow(scale.baseline);
  if (scale.bottom < 0 && zero_row > 8) {
    // A single tick for half of top goes about midway between the zero row and the top label on
    // row 4: zero row 17 gives 10.5, rounded to row 10.
    const int row = static_cast<int>(RoundHalfEven(zero_row / 2.0 + 2));
    CanvasText(screen, row, 6, "_");
    PrintScaleLabel(screen, row, static_cast<int64_t>(std::floor(top * 0.5)));
  } else {
    CanvasText(screen, 19, 6, "_");
    PrintScaleLabel(screen, 19, static_cast<int64_t>(std::floor(top * 0.125)));
    for (int k = 2; k <= 4; ++k) {
      // Rows 16, 12 and 8 carry a quarter, a half and three quarters of top; with top 200 they
      // read 50, 100 and 150, above the 25 on row 19.
      const int row = static_cast<int>(RoundHalfEven(24.5 - 4.25 * k));
      CanvasText(screen, row, 6, "_");
      PrintScaleLabel(screen, row, static_cast<int64_t>(std::floor(top * (k - 1) * 0.25)));
    }
  }
  PrintScaleLabel(screen, 22, scale.bottom);
  CanvasText(screen, 4, 2, WithoutTrailingBlanks(IntegerText(scale.top)));
}

void PrintScaleLabel(ChartScreen& screen, int row, int64_t v) {
  const int column = (v > -100 && v < 10) ? 3 : 2;
  CanvasText(screen, row, column, WithoutTrailingBlanks(IntegerText(v)));
}

void LineAxisLabels(ChartScreen& screen, int32_t m) {
  for (int k = 1; k <= 4; ++k) {
    const int row = 23 - 5 * k;
    CanvasText(screen, row, 10, "-");
    const double value = static_cast<double>(m) * k * 0.25;
    // The format depends on m, not on each value, so all four labels share one style.
    CanvasText(screen, row, 2, m > 999999 ? FormatScientific(value) : FormatInteger7(value));
  }
}

}  // namespace veldrix::charts
