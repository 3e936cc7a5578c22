// The one-line message box shown over a chart when printing is refused or a snapshot cannot
// be written.
#pragma once

#include <string_view>

#include "charts/chart_screen.h"

namespace veldrix::charts {

// A box (223,79)-(400,88) around text row 11, then the 22-character message at row 11,
// column 29 (an empty message leaves the box empty).
void PrinterFaultBox(ChartScreen& screen, std::string_view message);

}  // namespace veldrix::charts
