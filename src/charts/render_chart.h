// One chart drawn whole, from the table and what is asked of it: the kind, the column, the
// pie's view or its exploded wedge, and a title in place of the table's. The menus draw their
// charts with it and so do the commands; there is no other way to a chart's picture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "charts/chart_screen.h"
#include "platform/failure/result.h"
#include "table/active_table.h"

namespace veldrix::charts {

enum class ChartKind { kBar, kColumn, kLine, kPie };
// Which wedges a pie shows: those of 0 and above, or the negative ones.
enum class PieView { kPositive, kNegative };

struct ChartRequest {
  ChartKind kind = ChartKind::kBar;
  int column = 1;  // bar and pie: 1 is the first column of values
  PieView view = PieView::kPositive;
  std::optional<int> explode{};  // pie: the wedge moved out, 1 for row 1 (letter a)
  // Code page 437; shown where the table's title would be, cut to kTitleLength.
  std::optional<std::string> title{};
};

// The title entry's field: the longest title the program keeps.
inline constexpr size_t kTitleLength = 45;

// Whether the table can give the chart asked for; a failure says why not (a column or wedge it
// does not have, a line chart of negative values, a bar chart without bars).
platform::Result<void> CheckChartRequest(const table::TableState& table,
                                         const ChartRequest& request);

// Draws the chart on the cleared screen with the given tiles. The request must pass
// CheckChartRequest. The screen keeps the view and window the chart set (the line chart's plot
// view), as the chart's own screen does until text mode.
void RenderChart(ChartScreen& screen, const table::TableState& table, const ChartRequest& request,
                 const TileSet& tiles);

// Whether the pie of the column has negative values, and so a second view of them.
bool PieHasNegativeView(const table::TableState& table, int column);

// The second view of a pie with negative values, over its first: the pie's area blanked and
// the negative wedges drawn.
void RenderNegativePieView(ChartScreen& screen, const table::TableState& table, int column,
                           const TileSet& tiles);

// The chart as the 16384 bytes F writes while it is on the screen, or why there is none.
using ChartSnapshot = std::array<uint8_t, kScreenBytes>;
platform::Result<ChartSnapshot> ChartSnapshotOf(const table::TableState& table,
                                                const ChartRequest& request);

}  // namespace veldrix::charts
