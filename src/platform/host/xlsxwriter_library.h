// libxlsxwriter, loaded when a workbook is first written rather than at start-up: only
// `convert` to .xlsx needs it, and without it everything else still runs.
#pragma once

#include <xlsxwriter.h>

namespace veldrix::platform::host {

inline constexpr const char* kXlsxWriterLibraryName = "libxlsxwriter.so.4";

// The functions of libxlsxwriter this program calls.
struct XlsxWriterLibrary {
  decltype(&workbook_new) new_workbook;
  decltype(&workbook_add_worksheet) add_worksheet;
  decltype(&worksheet_write_number) write_number;
  decltype(&worksheet_write_string) write_string;
  decltype(&workbook_close) close;
  decltype(&lxw_strerror) error_text;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const XlsxWriterLibrary* XlsxWriter(const char* library_name = kXlsxWriterLibraryName);

}  // namespace veldrix::platform::host
