#include "charts/line_picture.h"

#include <algorithm>
#include <string>

#include "charts/chart_furniture.h"
#include "charts/chart_symbols.h"
#include "charts/number_format.h"

namespace veldrix::charts {

void LineChartFrame(ChartScreen& screen, const table::TableState& table, std::string_view title) {
  ChartFrame(screen, true);
  CanvasText(screen, 4, 67, "Legend");
  LegendBox(screen, 34, std::clamp<int>(table.RowCount, 0, table::MaxTableSize));
  DrawLegendEntries(screen, table, title, kMarkerSymbols, true);
  CanvasLine(screen, 73, 179, 479, 179);
  CanvasLine(screen, 80, 19, 80, 179);
  CanvasText(screen, 23, 8, "0");
  LineAxisLabels(screen, table.TableStatistics.MaxCellValue);
}

int LineMarkerRow(double value, double value_scale) {
  const int64_t row = 23 - static_cast<int64_t>(RoundToInt32(value * value_scale));
  return static_cast<int>(std::clamp<int64_t>(row, 1, 25));
}

void DrawLineChartImage(ChartScreen& screen, const table::TableState& table,
                        std::string_view title) {
  LineChartFrame(screen, table, title);
  const int rows = std::clamp<int>(table.RowCount, 1, table::MaxTableSize);
  const int columns = std::clamp<int>(table.ColumnCount, 1, table::MaxTableSize);
  const int spacing = 48 / columns;
  const int32_t top = table.TableStatistics.MaxCellValue;
  // Without a value of 0.5 or more the window would have no height: every point goes on the
  // bottom edge, as the labels (all 0) and the markers (row 23) show it.
  const bool flat = top <= 0;
  auto value = [&](int i, int j) {
    return flat ? 0.0 : table::NumericValue(table.ActiveTable.Cell(i, j));
  };

  CanvasView(screen, kLineChartView.x, kLineChartView.y, kLineChartView.right(),
             kLineChartView.bottom());
  CanvasWindow(screen, 0, 0, 50, flat ? 1 : top);
  for (int i = 1; i <= rows; ++i) {
    CanvasPoint(screen, 2, value(i, 1));
    for (int j = 2; j <= columns; ++j) CanvasLineTo(screen, (j - 1) * spacing + 2, value(i, j));
  }

  const double value_scale = flat ? 0.0 : table.TableStatistics.ValueScale;
  for (int j = 1; j <= columns; ++j) {
    const int left = (j - 1) * spacing;
    CanvasText(screen, 24, left + 11,
               table.ActiveTable.Cell(0, j).substr(0, static_cast<size_t>(spacing - 2)));
    for (int i = 1; i <= rows; ++i) {
      const double v = table::NumericValue(table.ActiveTable.Cell(i, j));
      const char marker = static_cast<char>(kMarkerSymbols[static_cast<size_t>(i)]);
      CanvasText(screen, LineMarkerRow(v, value_scale), left + 13, std::string(1, marker));
    }
  }
}

}  // namespace veldrix::charts
