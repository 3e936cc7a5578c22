#include "table/xls_reader.h"

#include <map>
#include <string>
#include <utility>

#include "platform/host/freexl_library.h"
#include "table/compound_file.h"
#include "table/freexl_sheet.h"
#include "table/sheet_cells.h"
#include "table/xls_records.h"

namespace veldrix::table {

namespace {

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

}  // namespace

platform::Result<Sheet> ReadXls(std::string_view bytes, const SheetChoice& choice) {
  return ReadXlsWith(platform::host::kFreexlLibraryName, bytes, choice);
}

platform::Result<Sheet> ReadXlsWith(const char* freexl_library, std::string_view bytes,
                                    const SheetChoice& choice) {
  platform::Result<CompoundFile> file = CompoundFile::Open(bytes);
  if (!file) return platform::Unexpected(file.error());
  // A password-protected .xlsx is a compound file of these streams.
  if (file->HasStream("EncryptedPackage") || file->HasStream("EncryptionInfo")) {
    return Refuse("it is encrypted");
  }
  std::optional<std::string> stream = file->Stream("Workbook");
  if (!stream) stream = file->Stream("Book");
  if (!stream) return Refuse("it holds no workbook");
  const BiffWorkbook book = ScanGlobals(*stream);
  if (book.encrypted) return Refuse("it is encrypted");
  if (auto fits = CheckStatedAreas(*stream); !fits) return platform::Unexpected(fits.error());

  platform::Result<FreexlSheet> read = ReadSheetWithFreexl(freexl_library, bytes, choice);
  if (!read) return platform::Unexpected(read.error());

  // The sheet's own records, found by its name (BIFF8) or its place among the sheets (BIFF5,
  // whose names are in the workbook's code page).
  const BiffSheet* sheet = nullptr;
  for (const BiffSheet& candidate : book.sheets) {
    if (book.biff8 && candidate.name == read->name) {
      sheet = &candidate;
      break;
    }
  }
  if (sheet != nullptr && sheet->offset < stream->size()) {
    std::map<std::pair<int, int>, SheetCell> results;
    ReadFormulaResults(*stream, sheet->offset, book.biff8, results);
    for (auto& [where, cell] : results) {
      if (where.first >= static_cast<int>(read->rows) ||
          where.second >= static_cast<int>(read->columns)) {
        continue;
      }
      if (auto put = read->cells.Put(where.first, where.second, std::move(cell)); !put) {
        return platform::Unexpected(put.error());
      }
    }
  }
  return std::move(read->cells).TakeSheet();
}

}  // namespace veldrix::table
