// The .xlsx reader: a whole file, or the workbook's parts (workbook, its relationships,
// styles, shared strings, the first sheet) split at lines "=====".
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> kParts = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                                  "xl/styles.xml", "xl/sharedStrings.xml",
                                                  "xl/worksheets/sheet1.xml"};
  return veldrix::fuzz::ReadOneSpreadsheet(veldrix::table::SpreadsheetKind::kXlsx, kParts, data,
                                           size);
}
