// The printer status the program reads, in the PC printer port's layout after the program's
// own inversion: a 1 bit means the condition is there. The program refuses to print when any
// of bits 7, 5, 3 or 1 is set and names the first of 5, 3, 1 it finds.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::platform::host {

inline constexpr int kStatusBusy = 128;
inline constexpr int kStatusOutOfPaper = 32;
inline constexpr int kStatusSelected = 16;
inline constexpr int kStatusError = 8;
inline constexpr int kStatusNoPrinter = 2;
// A printer that is on line and idle.
inline constexpr int kStatusReady = kStatusSelected;

// Device error codes a print returns, numbered as the PC's critical-error service does.
inline constexpr int kDeviceNotReady = 2;
inline constexpr int kDeviceWriteFault = 10;
inline constexpr int kDeviceGeneralFailure = 12;

// CUPS printer-state values.
inline constexpr int kCupsStateIdle = 3;
inline constexpr int kCupsStateProcessing = 4;
inline constexpr int kCupsStateStopped = 5;

// What CUPS says about a destination, reduced to what the status needs.
struct CupsPrinterFacts {
  bool has_destination = false;
  int state = kCupsStateIdle;    // printer-state
  std::string reasons = "none";  // printer-state-reasons, comma separated
  bool accepting = true;         // printer-is-accepting-jobs
};

// The status for those facts: 2 without a destination; otherwise on line (16) plus
// "printer error" (8) when it is stopped, not accepting jobs or offline, "out of paper" (32)
// for media-empty or media-needed, and "busy" (128) while it processes a job.
int StatusFromCupsFacts(const CupsPrinterFacts& facts);

// True when the comma-separated reasons list holds keyword, with or without the
// -error/-warning/-report suffix CUPS adds.
bool HasReason(std::string_view reasons, std::string_view keyword);

}  // namespace veldrix::platform::host
