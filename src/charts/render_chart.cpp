#include "charts/render_chart.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "charts/bar_picture.h"
#include "charts/chart_furniture.h"
#include "charts/column_picture.h"
#include "charts/line_picture.h"
#include "charts/pie_geometry.h"
#include "charts/pie_picture.h"

namespace veldrix::charts {

namespace {

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

char LetterOf(int wedge) {
  // The clamp keeps the result a lower-case letter for any number: 3 gives 'c', 0 gives 'a' and 30
  // gives 'z'.
  return static_cast<char>('a' + std::clamp(wedge, 1, 26) - 1);
}

// The title the chart shows: the request's, cut to the field, in place of the table's own.
std::string_view TitleOf(const table::TableState& table, const ChartRequest& request) {
  if (!request.title) return TableTitle(table);
  return std::string_view(*request.title).substr(0, kTitleLength);
}

// Why the chart cannot be drawn, for the user.
platform::Unexpected<platform::Failure> Refusal(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

}  // namespace

bool PieHasNegativeView(const table::TableState& table, int column) {
  const PieValues values = ColumnValues(table, column);
  // Values are counted from row 1, so index 0 is skipped: with 3 rows the range is v[1] to v[3].
  return std::any_of(values.v.begin() + 1, values.v.begin() + 1 + values.rows,
                     [](double v) { return v < 0; });
}

platform::Result<void> CheckChartRequest(const table::TableState& table,
                                         const ChartRequest& request) {
  const bool one_column = request.kind == ChartKind::kBar || request.kind == ChartKind::kPie;
  // Has to come before the pie checks, which read the values of this column. Column and line
  // charts are not held to the range.
  if (one_column && (request.column < 1 || request.column > table.ColumnCount)) {
    return Refusal("column " + std::to_string(request.column) + " is out of range: the table has " +
                   Count(table.ColumnCount, "column", "columns") + " of values");
  }
  if (request.kind == ChartKind::kBar && table.ActiveTable.Cell(1, 0).empty()) {
    return Refusal("the first row label is empty: the bar chart has no bars");
  }
  if (request.kind == ChartKind::kLine && table.TableStatistics.HasNegativeValue) {
    return Refusal(std::string(kNegativeLineChartNotice));
  }
  if (request.kind != ChartKind::kPie) return {};
  if (request.view == PieView::kNegative && !PieHasNegativeView(table, request.column)) {
    return Refusal("column " + std::to_string(request.column) +
                   " has no negative values: its pie has no negative view");
  }
  if (request.explode) {
    if (table.RowCount < 2) return Refusal("a pie of one row has no exploded view");
    const int wedge = *request.explode;
    // With 5 rows, wedge 7 is refused as "wedge g is out of range: the table has 5 rows (wedges a
    // to e)".
    if (wedge < 1 || wedge > table.RowCount) {
      return Refusal(std::string("wedge ") + LetterOf(wedge) + " is out of range: the table has " +
                     Count(table.RowCount, "row", "rows") + " (wedges a to " +
                     LetterOf(table.RowCount) + ")");
    }
  }
  return {};
}

void RenderChart(ChartScreen& screen, const table::TableState& table, const ChartRequest& request,
                 const TileSet& tiles) {
  const std::string_view title = TitleOf(table, request);
  switch (request.kind) {
    case ChartKind::kBar:
      DrawBarChartImage(screen, table, title, request.column, tiles);
      break;
    case ChartKind::kColumn:
      DrawColumnChartImage(screen, table, title, tiles);
      break;
    case ChartKind::kLine:
      DrawLineChartImage(screen, table, title);
      break;
    case ChartKind::kPie:
      if (request.explode) {
        DrawExplodedPieImage(screen, table, title, request.column, *request.explode, tiles);
        break;
      }
      DrawPieFrame(screen, table, title, request.column);
      DrawPieWedges(screen, table, request.column, PiePass::kPositive, tiles);
      if (request.view == PieView::kNegative) {
        RenderNegativePieView(screen, table, request.column, tiles);
      }
      break;
  }
}

void RenderNegativePieView(ChartScreen& screen, const table::TableState& table, int column,
                           const TileSet& tiles) {
  // The positive wedges are still on the screen here, so the clearing must come before the
  // negative pass.
  ClearForNegativeView(screen);
  DrawPieWedges(screen, table, column, PiePass::kNegative, tiles);
}

platform::Result<ChartSnapshot> ChartSnapshotOf(const table::TableState& table,
                                                const ChartRequest& request) {
  if (const platform::Result<void> fits = CheckChartRequest(table, request); !fits) {
    return platform::Unexpected(fits.error());
  }
  ChartSnapshot memory{};
  ChartScreen screen(memory);
  RenderChart(screen, table, request, ChartTiles());
  return memory;
}

}  // namespace veldrix::charts
