// The .ods reader: a whole file, or its parts (mimetype, manifest, content) split at lines
// "=====".
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> kParts = {"mimetype", "META-INF/manifest.xml",
                                                  "content.xml"};
  return veldrix::fuzz::ReadOneSpreadsheet(veldrix::table::SpreadsheetKind::kOds, kParts, data,
                                           size);
}
