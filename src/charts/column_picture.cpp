#include "charts/column_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "charts/number_format.h"
#include "table/text_helpers.h"

namespace veldrix::charts {

namespace {

// Far beyond the screen: a segment height past it draws the same, and sums stay small.
constexpr int32_t kTallestSegment = 4096;

void Headings(ChartScreen& screen, int rows, int columns) {
  if (rows < 6) {
    CanvasText(screen, 4, 67, "Legend");
    LegendBox(screen, 34, rows);
  } else if (rows <= 11) {
    CanvasText(screen, 1, 67, "Legend");
  }
  if (columns < 6) {
    CanvasText(screen, 14, 66, "Comparison");
    LegendBox(screen, 114, columns);
  } else if (columns <= 11 && rows <= 10) {
    CanvasText(screen, 13, 66, "Comparison");
  }
}

void LabelsAndComparison(ChartScreen& screen, const table::TableState& table,
                         const SlotLayout& layout, int64_t top) {
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 1, table::MaxTableSize);
  const size_t label_limit = static_cast<size_t>(48 / columns - 2);
  const int d = columns < 6 ? 15 : columns <= 11 ? 13 : 12;
  float x = layout.first_x;
  for (int j = 1; j <= columns; ++j) {
    const std::string& label = table.ActiveTable.Cell(0, j);
    const int start = SlotTextColumn(layout, x) -
                      static_cast<int>(table::WithoutTrailingBlanks(label).size() / 2);
    CanvasText(screen, 23, std::max(1, start), label.substr(0, label_limit));
    CanvasText(screen, j + d, 64, label.substr(0, 7) + " ");
    double total = 0;
    for (int i = 1; i <= rows; ++i) total += table::NumericValue(table.ActiveTable.Cell(i, j));
    const double percent = top == 0 ? std::numeric_limits<double>::quiet_NaN()
                                    : total / static_cast<double>(top) * 100;
    CanvasText(screen, j + d, 72, FormatEqualsPercent(percent));
    x = NextSlotX(layout, x);
  }
}

void LegendLines(ChartScreen& screen, const table::TableState& table, const TileSet& tiles) {
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  for (int i = 1; i <= rows; ++i) {
    int text_row = i;
    int box_top = 8 * i - 7;  // 12 rows: one line a text row from row 1
    if (rows < 6) {
      text_row = i + 5;
      box_top = 8 * i + 32;
    } else if (rows <= 11) {
      text_row = i + 1;
      box_top = 8 * i;
    }
    CanvasBox(screen, 588, box_top, 610, box_top + 6);
    CanvasFill(screen, 600, box_top + 3, tiles[i]);
    CanvasText(screen, text_row, 64, table.ActiveTable.Cell(i, 0).substr(0, 10));
  }
}

// One segment a row, positive ones stacked up from the baseline, negative ones hanging down.
void Columns(ChartScreen& screen, const table::TableState& table, const TileSet& tiles,
             const SlotLayout& layout, const BarScaleValues& scale) {
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 1, table::MaxTableSize);
  const double range = static_cast<double>(scale.range);
  float x = layout.first_x;
  for (int j = 1; j <= columns; ++j) {
    int64_t up = scale.baseline;
    int64_t down = scale.baseline;
    const float centre = x + layout.width / 2;
    for (int i = 1; i <= rows; ++i) {
      const double value = table::NumericValue(table.ActiveTable.Cell(i, j));
      const int32_t h = std::clamp(FloorToInt32(static_cast<float>(value / range * kPlotHeight)),
                                   -kTallestSegment, kTallestSegment);
      int64_t& end = h < 0 ? down : up;
      const double from = static_cast<double>(end);
      CanvasBox(screen, x, from, x + layout.width, from - h);
      CanvasFill(screen, centre, from - h / 2.0, tiles[i]);
      end -= h;
    }
    x = NextSlotX(layout, x);
  }
}

}  // namespace

ScaleInputs ColumnScaleInputs(const table::TableState& table) {
  ScaleInputs inputs;
  const int rows = std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 0, table::MaxTableSize);
  for (int j = 1; j <= columns; ++j) {
    int32_t positive = 0;
    int32_t negative = 0;
    for (int i = 1; i <= rows; ++i) {
      const double v = table::NumericValue(table.ActiveTable.Cell(i, j));
      if (v > 0) positive = RoundToInt32(positive + v);
      if (v < 0) negative = RoundToInt32(negative + v);
    }
    inputs.largest = std::max(inputs.largest, positive);
    inputs.smallest = std::min(inputs.smallest, negative);
  }
  return inputs;
}

void DrawColumnChartImage(ChartScreen& screen, const table::TableState& table,
                          std::string_view title, const TileSet& tiles) {
  const bool wide = WideLayout(table);
  const BarScaleValues scale =
      DrawValueScaleAxis(screen, title, wide ? 39 : 33, ColumnScaleInputs(table), kColumnXmax);
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 1, table::MaxTableSize);
  const SlotLayout layout = ColumnSlots(columns);
  Headings(screen, rows, columns);
  LabelsAndComparison(screen, table, layout, scale.top);
  LegendLines(screen, table, tiles);
  Columns(screen, table, tiles, layout, scale);
  DrawValueScaleLabelsAndFrame(screen, scale, wide);
}

}  // namespace veldrix::charts
