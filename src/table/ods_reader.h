// The .ods reader: an OpenDocument spreadsheet, a ZIP archive whose content.xml holds every
// sheet. The chosen sheet's cells as stored: numbers (percentages and currencies too; a
// formula's last computed value), text (paragraphs joined by line breaks, notes left out),
// booleans, and dates as ISO text. Times of day stay numbers, as the fraction of a day. Rows
// and cells the file repeats are counted, and only those that hold something are expanded.
#pragma once

#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet.h"
#include "table/sheet_choice.h"

namespace veldrix::table {

platform::Result<Sheet> ReadOds(std::string_view bytes, const SheetChoice& choice);

}  // namespace veldrix::table
