// libcups, loaded when the printer is first asked about rather than at start-up.
//
// libcups brings in the TLS, Kerberos, Avahi and D-Bus libraries, several megabytes that a run
// which prints nothing never needs; and where libcups is missing the program still runs, with
// no printer.
#pragma once

#include <cups/cups.h>

namespace veldrix::platform::host {

inline constexpr const char* kCupsLibraryName = "libcups.so.2";

// The functions of libcups this program calls.
struct CupsLibrary {
  decltype(&cupsGetNamedDest) get_named_dest;
  decltype(&cupsGetOption) get_option;
  decltype(&cupsFreeDests) free_dests;
  decltype(&cupsAddOption) add_option;
  decltype(&cupsFreeOptions) free_options;
  decltype(&cupsCreateJob) create_job;
  decltype(&cupsStartDocument) start_document;
  decltype(&cupsWriteRequestData) write_request_data;
  decltype(&cupsFinishDocument) finish_document;
  decltype(&cupsCancelJob2) cancel_job;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const CupsLibrary* Cups(const char* library_name = kCupsLibraryName);

}  // namespace veldrix::platform::host
