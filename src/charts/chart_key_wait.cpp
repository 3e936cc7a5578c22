#include "charts/chart_key_wait.h"

#include <cctype>
#include <optional>
#include <string>

#include "charts/chart_keys.h"
#include "charts/printer_fault_box.h"
#include "charts/printer_status.h"
#include "charts/snapshot.h"
#include "console/keys.h"
#include "console/sound.h"

namespace veldrix::charts {

std::string_view PrinterFaultMessage(int status) {
  if (BitIsSet(status, 5)) return kOutOfPaperMessage;
  if (BitIsSet(status, 3)) return kPrinterNotOnMessage;
  if (BitIsSet(status, 1)) return kPrinterNotAvailableMessage;
  return {};
}

std::string_view PrintFailureMessage(int device_error) {
  if (device_error == kDeviceOutOfPaper) return kOutOfPaperMessage;
  if (device_error == kDeviceNotReadyError) return kPrinterNotAvailableMessage;
  return kPrinterNotOnMessage;
}

void WaitForChartKey(console::Console& console, ChartState& charts) {
  const ChartKey meaning = ChartKeyFor(console::WaitKey(console).key);
  if (meaning == ChartKey::kPrint) {
    const int status = LPTSTAT(console, 1);
    std::optional<std::string_view> fault;
    if ((status & kPrinterRefusedMask) != 0) {
      fault = PrinterFaultMessage(status);
    } else if (const int error = PrintChartScreen(console); error != 0) {
      // A print that failed on its way (a full disk, a job the printer refused) is never
      // passed off as printed.
      fault = PrintFailureMessage(error);
    }
    if (fault) {
      // Drawn on the screen itself, whatever view or window the chart had set.
      ChartScreen screen(console);
      PrinterFaultBox(screen, *fault);
      console::DELAY(console, 3);
    }
  } else if (meaning == ChartKey::kSnapshot) {
    SaveSnapshot(console, charts);
  }
}

}  // namespace veldrix::charts
