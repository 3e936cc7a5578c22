// The .xls reader's own parts: the compound file and the BIFF records it reads beside
// libfreexl (the sheets, FILEPASS, the stated areas, formula results and booleans). libfreexl
// itself runs in a child process that a fault in it only ends (the tests show that), so it is
// not searched here: its faults are known, and each child's death would be reported as this
// target's.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "table/compound_file.h"
#include "table/xls_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veldrix::table;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto file = CompoundFile::Open(bytes);
  if (!file) {
    if (file.error().why.empty()) std::abort();
    return 0;
  }
  for (const char* name : {"Workbook", "Book"}) {
    const auto stream = file->Stream(name);
    if (!stream) continue;
    if (stream->size() > size) std::abort();  // no stream is larger than its file
    const BiffWorkbook book = ScanGlobals(*stream);
    (void)CheckStatedAreas(*stream);
    for (const BiffSheet& sheet : book.sheets) {
      std::map<std::pair<int, int>, SheetCell> results;
      ReadFormulaResults(*stream, sheet.offset, book.biff8, results);
    }
  }
  return 0;
}
