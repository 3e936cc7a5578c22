// The pie chart's flow on the Graph Options Menu's P: the column selection, both views of the
// pie, the exploded-view question and the wedge selection (the order of these screens is
// pie_flow.h, the picture pie_picture.h).
#pragma once

#include <string_view>

#include "charts/chart_state.h"
#include "charts/exploded_view_question.h"
#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr std::string_view kWedgeHeading = " Select the wedge you wish to show exploded. ";

// The P key of the Graph Options Menu: column selection and pie, again and again, until the
// selection is cancelled (or, for a one-column table, the question is answered N or Esc).
// Leaves a cleared text screen.
void PieRun(console::Console& console, const table::TableState& table, ChartState& charts);

}  // namespace veldrix::charts
