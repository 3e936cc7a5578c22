// Choosing what a chart shows: the column of the bar and pie charts and the wedge of the
// exploded pie, on text screens that list the labels.
#pragma once

#include <cstdint>
#include <string_view>

#include "charts/chart_state.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr std::string_view kBarColumnHeading =
    " Select a column of data for the bar chart: ";
inline constexpr std::string_view kPieColumnHeading =
    " Select a column of data for the pie chart: ";

// ChooseFromList modes.
enum class ListEntries {
  kWedges,   // lettered rows a), b), ...
  kColumns,  // numbered columns 1., 2., ...
};

// How a selection list ended; kCancelled is the flow's SelectionCancelled.
enum class Selection { kChosen, kCancelled };

// ValidateChoice: a remembered choice of 0 or past the last of `entries` becomes 1.
constexpr int16_t ValidChoice(int16_t choice, int entries) {
  return choice <= 0 || choice > entries ? int16_t{1} : choice;
}

// The bar chart's column: sets the border to dark grey, then with two or more columns shows
// the selection screen; with one column chooses it without asking. kCancelled when Esc ended it.
[[nodiscard]] Selection SelectBarColumn(console::Console& console, const table::TableState& table,
                                        ChartState& charts);
// The same for the pie chart's column (the border is left alone).
[[nodiscard]] Selection SelectPieColumn(console::Console& console, const table::TableState& table,
                                        ChartState& charts);

// The key loop of the selection lists: Up and Down move the highlight round the `limit` - 1
// entries, Enter takes the highlighted one, Esc cancels, and a digit (columns) or a letter
// (wedges) of an entry takes that entry at once. The screen is already drawn with `choice`
// highlighted. `choice` follows the highlight as it moves (the chart's remembered choice
// is passed, and keeps the last highlighted entry even after Esc). kCancelled when Esc ended it.
[[nodiscard]] Selection ChooseFromList(console::Console& console, const table::TableState& table,
                                       int16_t& choice, int limit, ListEntries mode);

}  // namespace veldrix::charts
