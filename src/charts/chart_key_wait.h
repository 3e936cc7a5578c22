// The wait at the end of every chart: any key ends it; P prints the chart first, F writes it to
// a snapshot file first.
#pragma once

#include "charts/chart_state.h"
#include "console/console.h"

namespace veldrix::charts {

inline constexpr std::string_view kOutOfPaperMessage = "     Out of Paper     ";
inline constexpr std::string_view kPrinterNotOnMessage = "    Printer Not On    ";
inline constexpr std::string_view kPrinterNotAvailableMessage = " Printer Not Available";

// The message for a refused printer status: out of paper, else not on, else not available;
// empty for busy alone.
std::string_view PrinterFaultMessage(int status);
// The message for a print that failed with a device error: out of paper, not available for a
// printer that is not there (any more), else not on (a full disk, a refused job).
std::string_view PrintFailureMessage(int device_error);

// Waits for one key at the chart on the screen and does what it asks (chart_keys.h).
void WaitForChartKey(console::Console& console, ChartState& charts);

}  // namespace veldrix::charts
