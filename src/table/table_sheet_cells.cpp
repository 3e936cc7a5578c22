#include "table/table_sheet_cells.h"

#include <cstdlib>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/numeric_value.h"
#include "table/table_save_check.h"
#include "table/text_helpers.h"

namespace veldrix::table {

SheetCell SheetCellAt(const TableGrid& grid, int row, int column) {
  const std::string& cell = grid.Cell(row, column);
  SheetCell out;
  if (row == 0 || column == 0) {
    if (cell.empty()) return out;
    out.kind = SheetCellKind::kText;
    out.text = platform::Cp437NameToUtf8(cell);
    return out;
  }
  const std::string_view value = Trimmed(cell);
  if (value.empty()) return out;
  out.kind = SheetCellKind::kNumber;
  out.text = std::string(value);
  out.number = std::strtod(out.text.c_str(), nullptr);
  return out;
}

std::optional<std::string> SheetTableProblem(const TableGrid& grid, const CellNamer& name) {
  if (auto why = SavedTableProblem(grid, name)) return why;
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      const std::string& cell = grid.Cell(r, c);
      for (const char ch : cell) {
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) {
          return name(r, c) + ": " + QuotedForMessage(cell) +
                 " holds a control character, which a spreadsheet's cell does not keep";
        }
      }
      const std::string_view value = Trimmed(cell);
      if (r > 0 && c > 0 && !value.empty() && !IsPlainNumber(value)) {
        return name(r, c) + ": " + QuotedForMessage(cell) +
               " is not a number, and a spreadsheet written here holds only numbers below its "
               "labels";
      }
    }
  }
  return std::nullopt;
}

}  // namespace veldrix::table
