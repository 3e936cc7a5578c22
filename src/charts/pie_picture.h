// The pie chart's picture: one wedge a table row, sized by the chosen column's value, with
// separate views of the positive and the negative portions, a percentage list, and an exploded
// view that moves one chosen wedge out from the centre.
#pragma once

#include <string>
#include <string_view>

#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The rows the pie has wedges for (RowCount within the table's size).
int PieRows(const table::TableState& table);
// The letter of wedge i, as the legend, the list and the wedge selection show it.
std::string WedgeLetter(int i);

inline constexpr std::string_view kPositivePortions = "Positive Portions";
inline constexpr std::string_view kNegativePortions = "Negative Portions";

// Which wedges a view of the pie draws.
enum class PiePass { kPositive, kNegative };

// The frame, legend and percentage headings, the legend lines, the title and the chosen
// column's label on row 3, on the cleared screen.
void DrawPieFrame(ChartScreen& screen, const table::TableState& table, std::string_view title,
                  int column);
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
void DrawExplodedPieImage(ChartScreen& screen, const table::TableState& table,
                          std::string_view title, int column, int moved, const TileSet& tiles);

}  // namespace veldrix::charts
