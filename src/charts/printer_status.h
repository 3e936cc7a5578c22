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

// The status of printer n (only printer 1 exists): the port's status byte with its low three
// bits cleared and bits 7, 6 and 3 inverted, or 2 when there is no such printer.
int LPTSTAT(console::Console& console, int printer);

// -1 when bit n of the 16-bit value is 1, else 0; a bit number of 15 or more tests bit 15.
int BitIsSet(int value, int bit);

// Prints the chart screen on printer 1 and ejects the page; the outcome is not looked at.
void PrintChartScreen(console::Console& console);

}  // namespace veldrix::charts
