// The readers of today's spreadsheet files: .xlsx and .ods (a ZIP archive of XML) and .xls (the
// binary workbook). Each gives the chosen sheet's used area as a Sheet, or a Failure that says
// why in one line ("it is encrypted", "an entry inflates past 16 MiB", ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet.h"
#include "table/sheet_choice.h"

namespace veldrix::table {

enum class SpreadsheetKind { kXlsx, kOds, kXls };

// The kind the bytes are, told by their content (the ZIP archive's entries, the compound
// file's signature); nothing when they are none of these.
std::optional<SpreadsheetKind> SpreadsheetKindOf(std::string_view bytes);

platform::Result<Sheet> ReadSpreadsheet(SpreadsheetKind kind, std::string_view bytes,
                                        const SheetChoice& sheet);

}  // namespace veldrix::table
