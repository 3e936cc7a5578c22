// Printer 1: its status in the program's bit layout, and printing the chart screen.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace veldrix::charts {

// PrinterStatus bits: a 1 always means the condition is present.
inline constexpr int kPrinterBusy = 128;
inline constexpr int kPrinterAcknowledge = 64;
inline constexpr int kPrinterOutOfPaper = 32;
inline constexpr int kPrinterSelected = 16;
inline constexpr int kPrinterError = 8;
inline constexpr int kPrinterNoPort = 2;
// Any of these refuses printing: busy, out of paper, error, no port (and bit 0, never set).
inline constexpr int kPrinterRefusedMask = 171;

// The status of printer n (only printer 1 exists), in the layout above; 2 when there is no
// such printer. The platform's printer already reports this layout (a back end that reads a
// real port's status register converts it with PrinterStatusFromPortByte).
int LPTSTAT(console::Console& console, int printer);

// A PC printer port's status register byte in the layout above: the low three bits cleared,
// bits 7 (not busy), 6 (no acknowledge) and 3 (no error) inverted.
constexpr int PrinterStatusFromPortByte(int port_byte) {
  return (port_byte & 248) ^ 200;
}

// Whether bit n of the 16-bit value is 1; a bit number of 15 or more tests bit 15.
bool BitIsSet(int value, int bit);

// Device errors a print can end with, numbered as the PC's critical-error service does.
inline constexpr int kDeviceNotReadyError = 2;
inline constexpr int kDeviceOutOfPaper = 9;

// Prints the chart screen on printer 1 and ejects the page: 0, or the device error of the
// first step that failed (the page is not ejected after a failed print).
int PrintChartScreen(console::Console& console);

}  // namespace veldrix::charts
