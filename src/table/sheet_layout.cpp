#include "table/sheet_layout.h"

#include <utility>

#include "platform/utf8_to_cp437.h"
#include "table/cell_text.h"

namespace veldrix::table {

namespace {

TableRead Refuse(std::string why) {
  TableRead read;
  read.reason = std::move(why);
  return read;
}

}  // namespace

TableRead LayOutSheet(const Sheet& sheet, const LayoutOptions& /*options*/) {
  const int rows = sheet.rows() - 1;
  const int columns = sheet.columns() - 1;
  if (sheet.rows() == 0) return Refuse("the file holds no table");
  if (rows <= 0) return Refuse("no row of values");
  if (columns <= 0) return Refuse("no column of values");
  if (rows > MaxTableSize || columns > MaxTableSize) {
    return Refuse(std::to_string(rows) + " rows and " + std::to_string(columns) +
                  " columns of values; a table holds at most 12 of each");
  }
  TableRead read;
  read.rows = static_cast<int16_t>(rows);
  read.columns = static_cast<int16_t>(columns);
  read.grid.Replace(rows, columns);
  ReplacedCharacters replaced;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      const SheetCell& cell = sheet.At(r, c);
      if (r == 0 || c == 0) {
        platform::Cp437Conversion converted = platform::ConvertToCp437(cell.text);
        replaced.Add(SpreadsheetCellName(r + 1, c), converted);
        read.grid.Cell(r, c) = std::move(converted.text);
        continue;
      }
      if (cell.kind == SheetCellKind::kText) {
        return Refuse(SpreadsheetCellName(r + 1, c) + ": " + QuotedForMessage(cell.text) +
                      " is not a number");
      }
      read.grid.Cell(r, c) = cell.kind == SheetCellKind::kEmpty ? "" : cell.text;
    }
  }
  const CellNamer name = [](int r, int c) { return SpreadsheetCellName(r + 1, c); };
  if (auto why = UnchartableValue(read.grid, name)) return Refuse(std::move(*why));
  if (auto note = replaced.Note()) read.notes.push_back(std::move(*note));
  read.verdict = ReadVerdict::kAccepted;
  return read;
}

}  // namespace veldrix::table
