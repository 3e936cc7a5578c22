// A table as the bytes of an .xlsx workbook, written with libxlsxwriter (loaded on first use):
// one sheet in the corner layout, the labels as texts and the values as numbers.
#pragma once

#include <string>

#include "platform/failure/result.h"
#include "platform/host/xlsxwriter_library.h"
#include "table/table_grid.h"

namespace veldrix::app {

// The library writes only to a named file: it writes into a private temporary folder, and the
// bytes are read back and the folder removed, so that the caller writes them to OUT as every
// other output is written (atomically, or into a FIFO or device). A missing library is said so.
platform::Result<std::string> XlsxWorkbookBytes(
    const table::TableGrid& grid,
    const char* library_name = platform::host::kXlsxWriterLibraryName);

}  // namespace veldrix::app
