// The .xls reader: the compound file and its workbook stream, read here and by libfreexl.
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return veldrix::fuzz::ReadOneSpreadsheet(veldrix::table::SpreadsheetKind::kXls, {}, data, size);
}
