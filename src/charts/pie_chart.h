// The pie chart: one wedge a table row, sized by the chosen column's value, with separate views
// of the positive and the negative portions, a percentage list, and an exploded view that moves
// one chosen wedge out from the centre.
#pragma once

#include <string_view>

#include "charts/chart_screen.h"
#include "charts/chart_state.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr std::string_view kPositivePortions = "Positive Portions";
inline constexpr std::string_view kNegativePortions = "Negative Portions";
inline constexpr std::string_view kExplodedViewQuestion =
    "Would you like an exploded view of the pie chart [Y/N] ?";
inline constexpr std::string_view kWedgeHeading = " Select the wedge you wish to show exploded. ";

// Which wedges a view of the pie draws.
enum class PiePass { kPositive, kNegative };

// The frame, legend and percentage headings, the legend lines, the title and the chosen
// column's label on row 3, on the cleared screen.
void DrawPieFrame(ChartScreen& screen, const table::TableState& table, int column);
// The percentage list and the wedges of one view, in their places in the whole pie. In the
// positive view a negative value writes "Positive Portions" on row 24; returns whether there was
// one.
bool DrawPieWedges(ChartScreen& screen, const table::TableState& table, int column, PiePass pass,
                   const TileSet& tiles);
// Blanks the pie's area (not the legend or the list) for the negative view and writes its
// caption.
void ClearForNegativeView(ChartScreen& screen);
// The exploded view of wedge `moved` (1..RowCount): the rest of the pie in place, the moved
// wedge shifted out along its middle direction, the fills and letters where the unmoved pie
// has them. A column of zeros (a total of 0) is drawn as the normal pie draws it, the last
// wedge being the whole circle.
void DrawExplodedPieImage(ChartScreen& screen, const table::TableState& table, int column,
                          int moved, const TileSet& tiles);

// Graphics mode and DrawPieFrame for the remembered column.
void PieFrame(console::Console& console, const table::TableState& table, ChartState& charts);
// Both views of the pie, each waiting for a key; then, for two or more rows, the exploded-view
// question and the wedge selection, as often as the user asks. True when N, Esc or a cancelled
// wedge selection ended it, and also after the pie of a single row, which has no question to
// leave by; false when another key answered the question.
[[nodiscard]] bool DrawPie(console::Console& console, const table::TableState& table,
                           ChartState& charts);
// PieFrame, the exploded view, the wait for a key, back to text mode.
void DrawExplodedPie(console::Console& console, const table::TableState& table, ChartState& charts,
                     int moved);

// The P key of the Graph Options Menu: column selection and pie, again and again, until the
// selection is cancelled (or, for a one-column table, the question is answered N or Esc).
// Leaves a cleared text screen.
void PieRun(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
