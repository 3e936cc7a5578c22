// libfreexl, loaded when the first .xls file is read rather than at start-up.
#pragma once

#include <freexl.h>

namespace veldrix::platform::host {

inline constexpr const char* kFreexlLibraryName = "libfreexl.so.1";

// The functions of libfreexl the .xls reader calls.
struct FreexlLibrary {
  decltype(&freexl_open) open;
  decltype(&freexl_close) close;
  decltype(&freexl_get_info) get_info;
  decltype(&freexl_get_worksheet_name) get_worksheet_name;
  decltype(&freexl_select_active_worksheet) select_active_worksheet;
  decltype(&freexl_worksheet_dimensions) worksheet_dimensions;
  decltype(&freexl_get_cell_value) get_cell_value;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const FreexlLibrary* Freexl(const char* library_name = kFreexlLibraryName);

}  // namespace veldrix::platform::host
