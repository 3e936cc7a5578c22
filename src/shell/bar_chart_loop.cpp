#include "shell/bar_chart_loop.h"

#include "console/furniture.h"

namespace veldrix::shell {

void BarChartLoop(console::Console& console, const BarChartSteps& steps) {
  // Without a column selection there is nothing to loop on.
  if (!steps.select_column || !steps.copy_column) return;
  for (;;) {
    console::TitleFrame(console);
    if (!steps.select_column()) return;
    BarColumnCopy copy = steps.copy_column();
    if (copy.value_count >= 1 && steps.draw_bar_chart) steps.draw_bar_chart();
    if (copy.single_data_column) return;
  }
}

}  // namespace veldrix::shell
