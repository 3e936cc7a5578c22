#include "charts/bar_chart.h"

#include "charts/column_selection.h"
#include "charts/show_chart.h"
#include "console/furniture.h"

namespace veldrix::charts {

void BarChartLoop(console::Console& console, const table::TableState& table, ChartState& charts) {
  while (true) {
    console::TitleFrame(console);
    if (SelectBarColumn(console, table, charts) == Selection::kCancelled) return;
    const BarValues values = ExtractBarValues(table, charts);
    if (values.count > 0) {
      ShowChart(console, table, charts,
                {.kind = ChartKind::kBar, .column = charts.BarColumnChoice});
    }
    if (values.single_column) return;
  }
}

void ColumnChart(console::Console& console, const table::TableState& table, ChartState& charts) {
  ShowChart(console, table, charts, {.kind = ChartKind::kColumn});
}

}  // namespace veldrix::charts
