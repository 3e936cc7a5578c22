// The Graph Options Menu's bar-chart loop: pick a column, chart it, pick again, until the user
// leaves the column selection (or at once, for a table with a single data column).
#pragma once

#include <functional>

#include "console/console.h"

namespace veldrix::shell {

struct BarColumnCopy {
  int value_count = 0;              // values copied into the chart's lists
  bool single_data_column = false;  // the selection asked nothing: one pass is all there is
};

// The charts' parts of the loop.
struct BarChartSteps {
  // The column selection; false when the user abandons it (Esc).
  std::function<bool()> select_column;
  // Copies the chosen column into the chart's label and value lists.
  std::function<BarColumnCopy()> copy_column;
  // Draws the bar chart of the lists and waits in the chart key loop.
  std::function<void()> draw_bar_chart;
};

// Each pass draws the title frame first, which the column selection draws into.
void BarChartLoop(console::Console& console, const BarChartSteps& steps);

}  // namespace veldrix::shell
