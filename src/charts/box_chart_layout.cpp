#include "charts/box_chart_layout.h"

#include <algorithm>

#include "charts/number_format.h"
#include "table/active_table.h"

namespace veldrix::charts {

namespace {

SlotLayout WithSlot(int xmax, float slot) {
  SlotLayout layout;
  layout.xmax = xmax;
  layout.slot = slot;
  layout.gap = 0.2f * slot;
  layout.width = slot - layout.gap;
  layout.first_x = static_cast<float>(RoundHalfEven(layout.gap / 2 + kValueAxisX));
  return layout;
}

}  // namespace

SlotLayout BarSlots(int bar_count) {
  const int bars = std::clamp(bar_count, 1, table::MaxTableSize);
  return WithSlot(kBarXmax, static_cast<float>(kBarXmax - kValueAxisX) / static_cast<float>(bars));
}

SlotLayout ColumnSlots(int columns) {
  const int count = std::clamp(columns, 1, table::MaxTableSize);
  const int slot_width = (48 / count) * 9;  // whole ninths of 48, as the layout has always had
  return WithSlot(kColumnXmax, static_cast<float>(slot_width));
}

float NextSlotX(const SlotLayout& layout, float x) {
  return static_cast<float>(RoundHalfEven(x + layout.width + layout.gap));
}

int SlotTextColumn(const SlotLayout& layout, float x) {
  const float centre = x + layout.width / 2;
  return FloorToInt32((centre - 1) / 8) + 1;
}

BarScaleValues DrawValueScaleAxis(ChartScreen& screen, std::string_view title, int title_centre,
                                  const ScaleInputs& inputs, int xmax) {
  DrawValueAxisLine(screen);
  ChartTitle(screen, title, title_centre);
  const BarScaleValues scale = BarScale(inputs.largest, inputs.smallest);
  DrawValueAxisTicks(screen);
  DrawZeroLabelAndBaseline(screen, scale, xmax);
  return scale;
}

void DrawValueScaleLabelsAndFrame(ChartScreen& screen, const BarScaleValues& scale, bool wide) {
  DrawScaleLabels(screen, scale);
  ChartFrame(screen, wide);
}

}  // namespace veldrix::charts
