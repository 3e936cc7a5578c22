#include "charts/bar_chart.h"

#include "charts/bar_picture.h"
#include "charts/column_selection.h"
#include "charts/show_chart.h"
#include "console/furniture.h"

namespace veldrix::charts {

void BarChartLoop(console::Console& console, const table::TableState& table, ChartState& charts) {
  while (true) {
    console::TitleFrame(console);
    if (SelectBarColumn(console, table, charts) == Selection::kCancelled) return;
    if (BarsOf(table, charts.BarColumnChoice).BarCount > 0) {
      ShowChart(console, table, charts,
                {.kind = ChartKind::kBar, .column = charts.BarColumnChoice});
    }
    if (table.ColumnCount == 1) return;  // no other column to choose
  }
}

void ColumnChart(console::Console& console, const table::TableState& table, ChartState& charts) {
  ShowChart(console, table, charts, {.kind = ChartKind::kColumn});
}

}  // namespace veldrix::charts
