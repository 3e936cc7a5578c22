// The .xls reader: the binary workbook of the 1990s and 2000s (BIFF5 and BIFF8 in a compound
// file), read by libfreexl (table/freexl_sheet.h). Cells as stored: numbers, text, dates as ISO
// text. libfreexl reads no formula results and gives booleans as numbers, so the sheet's
// FORMULA and BOOLERR records are read here besides (table/xls_records.h): a formula's last
// computed value (number, text or boolean), booleans as TRUE and FALSE. libfreexl allocates
// every sheet's stated area when it opens the file, so the stated areas are checked against the
// sheet bounds before it is asked; encrypted workbooks are refused before it too.
#pragma once

#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet.h"
#include "table/sheet_choice.h"

namespace veldrix::table {

platform::Result<Sheet> ReadXls(std::string_view bytes, const SheetChoice& choice);

// The same, with libfreexl loaded by that name (the tests give it a stand-in that fails).
platform::Result<Sheet> ReadXlsWith(const char* freexl_library, std::string_view bytes,
                                    const SheetChoice& choice);

}  // namespace veldrix::table
