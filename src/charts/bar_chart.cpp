/*
 * Lays out and draws bar charts, one bar per value, and column charts, one stack per table column,
 * and runs their screens. The slot functions give the horizontal places, the two scale input
 * functions find the extremes, and DrawBarColumnChartImage turns these into one BarScale that the
 * baseline, the bars or stacks and the scale labels all share. The interactive side works on a
 * ChartState: BarChartLoop has a column selected and its values extracted before
 * DrawBarColumnChart reads them, switches to graphics, and returns to text mode after the key
 * loop.
 */
#include "charts/bar_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/chart_key_loop.h"
#include "charts/column_chart.h"
#include "charts/column_selection.h"
#include "charts/number_format.h"
#include "charts/render_chart.h"
#include "console/furniture.h"
#include "console/screen_mode.h"
#include "table/text_helpers.h"

namespace veldrix::charts {

namespace {

constexpr int kBarXmax = 624;
constexpr int kColumnXmax = 464;

// A fifth of the slot is gap and the rest is bar: a slot of 40 has a gap of 8 and a width of 32.
// Half a gap, here 4, stands between the value axis and the first bar.
SlotLayout WithSlot(int xmax, float slot) {
  SlotLayout layout;
  layout.xmax = xmax;
  layout.slot = slot;
  layout.gap = 0.2f * slot;
  layout.width = slot - layout.gap;
  layout.first_x = static_cast<float>(RoundHalfEven(layout.gap / 2 + kValueAxisX));
  return layout;
}

// Bars with their labels under them, each filled with its row's tile.
void DrawBars(ChartScreen& screen, const table::TableState& table, const ChartState& charts,
              const TileSet& tiles, const BarScaleValues& scale) {
  const int bars = std::clamp<int>(charts.BarCount, 1, table::MaxTableSize);
  const SlotLayout layout = BarSlots(bars);
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  // The room for a label shrinks as the table's rows grow: 6 rows give 48 / 6 - 2 = 6 characters,
  // 12 rows give 2, which is raised to 4 below. The limit is applied from 6 bars on; with fewer,
  // labels are shown whole.
  const int label_limit = 48 / rows - 2;
  const float range = static_cast<float>(scale.range);
  const float y0 = static_cast<float>(scale.baseline);
  float x = layout.first_x;
  for (int k = 1; k <= bars; ++k) {
    const float centre = x + layout.width / 2;
    const std::string& label = charts.ChartLabelList[k];
    const int start = SlotTextColumn(layout, x) -
                      static_cast<int>(table::WithoutTrailingBlanks(label).size() / 2);
    std::string shown = label;
    if (bars >= 6) shown = label.substr(0, label_limit > 4 ? label_limit : 4);
    CanvasText(screen, 23, std::max(1, start), shown);
    // Screen y grows downwards, so a positive value rises from the baseline to y0 - h, and a
    // negative one gives a negative h and hangs below it.
    const float h = static_cast<float>(charts.ChartValueList[k]) / range * kPlotHeight;
    CanvasBox(screen, x, y0, x + layout.width, y0 - h);
    // The fill is given one point, the middle of the bar, so the outline has to be drawn before
    // it.
    CanvasFill(screen, centre, y0 - h / 2, tiles[k]);
    x = NextSlotX(layout, x);
  }
}

}  // namespace

SlotLayout BarSlots(int bar_count) {
  const int bars = std::clamp(bar_count, 1, table::MaxTableSize);
  return WithSlot(kBarXmax, static_cast<float>(kBarXmax - kValueAxisX) / static_cast<float>(bars));
}

SlotLayout ColumnSlots(int columns) {
  const int count = std::clamp(columns, 1, table::MaxTableSize);
  // The integer division comes first: 5 columns give 9 * 9 = 81 pixels and 7 give 6 * 9 = 54.
  // Rewriting it as 48 * 9 / count would move the stacks.
  const int slot_width = (48 / count) * 9;  // whole ninths of 48, as the layout has always had
  return WithSlot(kColumnXmax, static_cast<float>(slot_width));
}

// Each position is rounded before the next is derived from it, so rounding carries along the row.
// Code that needs the place of a later bar has to step through the slots, not multiply.
float NextSlotX(const SlotLayout& layout, float x) {
  return static_cast<float>(RoundHalfEven(x + layout.width + layout.gap));
}

// Text columns are 8 pixels wide and count from 1: a centre at 100 gives 99 / 8 = 12.375, floored
// to 12, hence column 13.
int SlotTextColumn(const SlotLayout& layout, float x) {
  const float centre = x + layout.width / 2;
  return FloorToInt32((centre - 1) / 8) + 1;
}

ScaleInputs BarScaleInputs(const ChartState& charts) {
  ScaleInputs inputs;
  const int bars = std::clamp<int>(charts.BarCount, 0, table::MaxTableSize);
  for (int k = 1; k <= bars; ++k) {
    inputs.largest = std::max(inputs.largest, charts.ChartValueList[k]);
    inputs.smallest = std::min(inputs.smallest, charts.ChartValueList[k]);
  }
  return inputs;
}

ScaleInputs ColumnScaleInputs(const table::TableState& table) {
  ScaleInputs inputs;
  const int rows = std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 0, table::MaxTableSize);
  // Positive and negative cells pile up on opposite sides of the baseline, so they are summed
  // apart: 30, -10 and 20 give 50 and -10, not 40. The sum is rounded after each cell, so 0.4 and
  // 0.4 add up to 0, not 1.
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

void DrawBarColumnChartImage(ChartScreen& screen, const table::TableState& table,
                             const ChartState& charts, const TileSet& tiles, BarKind kind) {
  const bool bar_chart = kind == BarKind::kBar;
  const bool wide = bar_chart || WideLayout(table);
  const int xmax = bar_chart ? kBarXmax : kColumnXmax;
  const ScaleInputs inputs = bar_chart ? BarScaleInputs(charts) : ColumnScaleInputs(table);

  DrawValueAxisLine(screen);
  ChartTitle(screen, table, wide ? 39 : 33);
  const BarScaleValues scale = BarScale(inputs.largest, inputs.smallest);
  DrawValueAxisTicks(screen);
  if (bar_chart) {
    const std::string& label = table.ActiveTable.Cell(0, charts.BarColumnChoice);
    // Centres the column's label about text column 39: 10 characters start at 34. A very long
    // label starts at column 1 at the earliest.
    const double start = RoundHalfEven(39 - static_cast<float>(label.size()) / 2);
    CanvasText(screen, 24, static_cast<int>(std::max(1.0, start)), label);
  }
  DrawZeroLabelAndBaseline(screen, scale, xmax);
  if (bar_chart) {
    DrawBars(screen, table, charts, tiles, scale);
  } else {
    DrawColumnChartBody(screen, table, tiles, scale);
  }
  DrawScaleLabels(screen, scale);
  ChartFrame(screen, wide);
}

void DrawBarColumnChart(console::Console& console, const table::TableState& table,
                        ChartState& charts, BarKind kind) {
  // Returns before the switch to graphics, so the text screen stays when there are no bars. A
  // column chart takes its values from the table and does not depend on BarCount.
  if (kind == BarKind::kBar && charts.BarCount < 1) return;
  console::GraphicsMode(console);
  ChartScreen screen(console);
  CanvasClear(screen);
  ChartRequest request;
  request.kind = kind == BarKind::kBar ? ChartKind::kBar : ChartKind::kColumn;
  request.column = charts.BarColumnChoice;
  RenderChart(screen, table, request, charts.TilePatterns);
  ChartKeyLoop(console, charts);
  console::TextMode(console);
}

void BarChartLoop(console::Console& console, const table::TableState& table, ChartState& charts) {
  while (true) {
    console::TitleFrame(console);
    if (SelectBarColumn(console, table, charts) == Selection::kCancelled) return;
    const BarValues values = ExtractBarValues(table, charts);
    if (values.count > 0) DrawBarColumnChart(console, table, charts, BarKind::kBar);
    // With a single column the loop ends after one pass, whether or not there was something to
    // draw; otherwise the user is asked again until the selection is cancelled.
    if (values.single_column) return;
  }
}

void ColumnChart(console::Console& console, const table::TableState& table, ChartState& charts) {
  DrawBarColumnChart(console, table, charts, BarKind::kColumn);
}

}  // namespace veldrix::charts
