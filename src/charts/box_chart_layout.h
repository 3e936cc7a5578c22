// What the two box-shaped charts share: the slots their bars or columns stand in across the plot
// area, and the value scale drawn around them (chart_furniture.h holds the scale's pieces).
#pragma once

#include <cstdint>
#include <string_view>

#include "charts/chart_furniture.h"
#include "charts/chart_screen.h"

namespace veldrix::charts {

// Where the plot area ends on the right: the bar chart's, and the column chart's beside its
// legend and comparison list.
inline constexpr int kBarXmax = 624;
inline constexpr int kColumnXmax = 464;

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

// Before the bars or columns: the value axis, the title on row 2 centred on title_centre, the
// ticks, the "0" and the baseline up to xmax. Returns the scale the body is drawn on.
BarScaleValues DrawValueScaleAxis(ChartScreen& screen, std::string_view title, int title_centre,
                                  const ScaleInputs& inputs, int xmax);
// After them: the scale's labels and the frame.
void DrawValueScaleLabelsAndFrame(ChartScreen& screen, const BarScaleValues& scale, bool wide);

}  // namespace veldrix::charts
