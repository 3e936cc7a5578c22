// The .xlsx reader: an Office Open XML workbook, a ZIP archive of XML parts. The chosen sheet's
// cells as stored: numbers (a formula's last computed value), shared and inline strings (rich
// text runs joined, phonetic guides left out), booleans, errors as their text (#N/A), and
// numbers in a date format (the built-in ones 14-17 and 22, or a format of days, months or
// years) as ISO dates in either date system. Times of day alone stay numbers.
#pragma once

#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet.h"
#include "table/sheet_choice.h"

namespace veldrix::table {

platform::Result<Sheet> ReadXlsx(std::string_view bytes, const SheetChoice& choice);

// Whether a number format shows a date: its code ("dd/mm/yyyy", "[$-409]mmm yy"), or, for a
// format the workbook does not write out, its built-in number. With time: whether it shows the
// time of day too.
enum class DateFormat { kNone, kDate, kDateTime };
DateFormat DateFormatOfCode(std::string_view code);
DateFormat DateFormatOfBuiltIn(int id);

}  // namespace veldrix::table
