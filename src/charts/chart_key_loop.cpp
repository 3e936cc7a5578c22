#include "charts/chart_key_loop.h"

#include <cctype>
#include <string>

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

void ChartKeyLoop(console::Console& console, ChartState& charts) {
  std::string key;
  while (key.empty()) key = console::PollKey(console);
  const int code = std::toupper(static_cast<unsigned char>(key[0]));
  if (key.size() == 1 && code == 'P') {
    const int status = LPTSTAT(console, 1);
    if ((status & kPrinterRefusedMask) == 0) {
      PrintChartScreen(console);
    } else {
      // Drawn on the screen itself, whatever view or window the chart had set.
      ChartScreen screen(console);
      PrinterFaultBox(screen, PrinterFaultMessage(status));
      console::DELAY(console, 3);
    }
  } else if (key.size() == 1 && code == 'F') {
    SaveSnapshot(console, charts);
  }
}

}  // namespace veldrix::charts
