/*
 * Draws a box one pixel outside 22 text cells, then the message.
 */
#include "charts/printer_fault_box.h"

namespace veldrix::charts {

void PrinterFaultBox(ChartScreen& screen, std::string_view message) {
  CanvasBox(screen, 223, 79, 400, 88);
  CanvasText(screen, 11, 29, message);
}

}  // namespace veldrix::charts
