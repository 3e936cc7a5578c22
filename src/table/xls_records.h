// The BIFF records of an .xls workbook stream that the reader reads itself, beside libfreexl:
// where the sheets begin, whether the workbook is encrypted (FILEPASS), each sheet's stated
// area (DIMENSION, which libfreexl allocates in full), and the values libfreexl does not give
// (a FORMULA's last result, a BOOLERR's boolean or error).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/failure/result.h"
#include "table/sheet.h"

namespace veldrix::table {

struct BiffSheet {
  std::string name;  // BIFF8 names only; empty in BIFF5
  uint32_t offset;   // of the sheet's BOF record in the stream
};

struct BiffWorkbook {
  bool biff8 = false;
  bool encrypted = false;
  std::vector<BiffSheet> sheets;
};

// The workbook's globals, up to their EOF record.
BiffWorkbook ScanGlobals(std::string_view stream);

// Refused when a sheet states an area past kMaxSheetCells, or all of them together four times
// that.
platform::Result<void> CheckStatedAreas(std::string_view stream);

// The values of the sheet's formulas and booleans, by (row, column), from the sheet's BOF at
// `offset` to its EOF.
void ReadFormulaResults(std::string_view stream, uint32_t offset, bool biff8,
                        std::map<std::pair<int, int>, SheetCell>& found);

// The shortest text that reads back as the same double.
std::string ShortestText(double value);

}  // namespace veldrix::table
