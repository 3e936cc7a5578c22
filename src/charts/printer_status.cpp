#include "charts/printer_status.h"

#include "console/print_screen.h"

namespace veldrix::charts {

int LPTSTAT(console::Console& console, int printer) {
  if (printer != 1) return kPrinterNoPort;
  const int status = console.platform().printer.Status();
  // Anything that is no status byte at all counts as no printer.
  if (status < 0 || status > 255) return kPrinterNoPort;
  return status;
}

bool BitIsSet(int value, int bit) {
  if (bit < 0) return false;
  if (bit > 15) bit = 15;
  const int mask = 1 << bit;
  return (value & mask) == mask;
}

int PrintChartScreen(console::Console& console) {
  if (const int error = console::PrintScreenService(console); error != 0) return error;
  return console.platform().printer.PrintText("\f\r\n");
}

}  // namespace veldrix::charts
