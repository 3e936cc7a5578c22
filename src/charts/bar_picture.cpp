#include "charts/bar_picture.h"

#include <algorithm>

#include "charts/number_format.h"
#include "table/text_helpers.h"

namespace veldrix::charts {

namespace {

// Bars with their labels under them, each filled with its row's tile.
void DrawBars(ChartScreen& screen, const table::TableState& table, const BarList& list,
              const TileSet& tiles, const BarScaleValues& scale) {
  const int bars = std::clamp<int>(list.BarCount, 1, table::MaxTableSize);
  const SlotLayout layout = BarSlots(bars);
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  const int label_limit = 48 / rows - 2;
  const float range = static_cast<float>(scale.range);
  const float y0 = static_cast<float>(scale.baseline);
  float x = layout.first_x;
  for (int k = 1; k <= bars; ++k) {
    const float centre = x + layout.width / 2;
    const std::string& label = list.ChartLabelList[k];
    const int start = SlotTextColumn(layout, x) -
                      static_cast<int>(table::WithoutTrailingBlanks(label).size() / 2);
    std::string shown = label;
    if (bars >= 6) shown = label.substr(0, label_limit > 4 ? label_limit : 4);
    CanvasText(screen, 23, std::max(1, start), shown);
    const float h = static_cast<float>(list.ChartValueList[k]) / range * kPlotHeight;
    CanvasBox(screen, x, y0, x + layout.width, y0 - h);
    CanvasFill(screen, centre, y0 - h / 2, tiles[k]);
    x = NextSlotX(layout, x);
  }
}

}  // namespace

BarList BarsOf(const table::TableState& table, int column) {
  BarList bars;
  const int rows = std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
  for (int k = 1; k <= rows; ++k) {
    const std::string& label = table.ActiveTable.Cell(k, 0);
    if (label.empty()) break;
    bars.ChartLabelList[k] = label;
    bars.ChartValueList[k] = RoundToInt32(table::NumericValue(table.ActiveTable.Cell(k, column)));
    bars.BarCount = static_cast<int16_t>(k);
  }
  return bars;
}

ScaleInputs BarScaleInputs(const BarList& bars) {
  ScaleInputs inputs;
  const int count = std::clamp<int>(bars.BarCount, 0, table::MaxTableSize);
  for (int k = 1; k <= count; ++k) {
    inputs.largest = std::max(inputs.largest, bars.ChartValueList[k]);
    inputs.smallest = std::min(inputs.smallest, bars.ChartValueList[k]);
  }
  return inputs;
}

void DrawBarChartImage(ChartScreen& screen, const table::TableState& table, std::string_view title,
                       int column, const TileSet& tiles) {
  const BarList bars = BarsOf(table, column);
  const BarScaleValues scale =
      DrawValueScaleAxis(screen, title, 39, BarScaleInputs(bars), kBarXmax);
  // Under the plot area, clear of the axis and the baseline whatever the scale.
  const std::string& label = table.ActiveTable.Cell(0, column);
  const double start = RoundHalfEven(39 - static_cast<float>(label.size()) / 2);
  CanvasText(screen, 24, static_cast<int>(std::max(1.0, start)), label);
  DrawBars(screen, table, bars, tiles, scale);
  DrawValueScaleLabelsAndFrame(screen, scale, true);
}

}  // namespace veldrix::charts
