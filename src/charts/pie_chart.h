// The pie chart's flow on the Graph Options Menu's P: the column selection, both views of the
// pie, the exploded-view question and the wedge selection (the picture is pie_picture.h).
#pragma once

#include <string_view>

#include "charts/chart_screen.h"
#include "charts/chart_state.h"
#include "charts/pie_picture.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr std::string_view kExplodedViewQuestion =
    "Would you like an exploded view of the pie chart [Y/N] ?";
inline constexpr std::string_view kWedgeHeading = " Select the wedge you wish to show exploded. ";

// Graphics mode and both views of the pie, each waiting for a key; then, for two or more rows, the
// exploded-view question and the wedge selection, as often as the user asks. True when N, Esc or a
// cancelled wedge selection ended it, and also after the pie of a single row, which has no question
// to leave by; false when another key answered the question.
[[nodiscard]] bool DrawPie(console::Console& console, const table::TableState& table,
                           ChartState& charts);
// Graphics mode, the exploded view, the wait for a key, back to text mode.
void DrawExplodedPie(console::Console& console, const table::TableState& table, ChartState& charts,
                     int moved);

// The P key of the Graph Options Menu: column selection and pie, again and again, until the
// selection is cancelled (or, for a one-column table, the question is answered N or Esc).
// Leaves a cleared text screen.
void PieRun(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
