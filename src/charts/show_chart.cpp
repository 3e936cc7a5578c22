#include "charts/show_chart.h"

#include "charts/chart_key_wait.h"
#include "charts/chart_screen.h"
#include "console/screen_mode.h"

namespace veldrix::charts {

void ShowChart(console::Console& console, const table::TableState& table, ChartState& charts,
               const ChartRequest& request) {
  console::GraphicsMode(console);
  ChartScreen screen(console);
  RenderChart(screen, table, request, charts.TilePatterns);
  WaitForChartKey(console, charts);
  if (screen.has_view()) CanvasClear(screen);
  console::TextMode(console);
}

}  // namespace veldrix::charts
