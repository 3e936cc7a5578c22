// The chosen sheet of an .xls file as libfreexl reads it: numbers, text, dates (as ISO text).
//
// libfreexl opens files by name only, so it is given the bytes as a file in memory (a memfd),
// or where /proc is not mounted as a private temporary file removed as soon as it is read. And
// libfreexl 1.0.6 reads past its buffers on some damaged files (a fuzzer finds them in
// seconds), so it runs in a child process without the program's signal handlers, which hands
// the sheet back through a pipe: a fault in it, or a hang (stopped after 10 CPU seconds),
// costs only the child, and the file is refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet_cells.h"
#include "table/sheet_choice.h"

namespace veldrix::table {

struct FreexlSheet {
  std::string name;
  SheetCells cells;
  // The sheet's area as libfreexl states it, which the cells keep within.
  unsigned rows = 0;
  unsigned columns = 0;
};

// With libfreexl loaded by that name (platform::host::kFreexlLibraryName; the tests give a
// stand-in).
platform::Result<FreexlSheet> ReadSheetWithFreexl(const char* library_name, std::string_view bytes,
                                                  const SheetChoice& choice);

}  // namespace veldrix::table
