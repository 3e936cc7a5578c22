#include "table/spreadsheet_readers.h"

namespace veldrix::table {

// Placeholder until the archive readers land: no file is taken for a spreadsheet.
std::optional<SpreadsheetKind> SpreadsheetKindOf(std::string_view /*bytes*/) {
  return std::nullopt;
}

platform::Result<Sheet> ReadSpreadsheet(SpreadsheetKind /*kind*/, std::string_view /*bytes*/,
                                        const SheetChoice& /*sheet*/) {
  return platform::Unexpected(platform::Failure{"spreadsheet files cannot be read yet"});
}

}  // namespace veldrix::table
