#include "table/table_sylk_writer.h"

#include "table/table_sheet_cells.h"

namespace veldrix::table {

std::optional<std::string> SylkTableProblem(const TableGrid& grid, const CellNamer& name) {
  return SheetTableProblem(grid, name);
}

namespace {

// A record's fields are split at ";", so a semicolon of a text is written twice; the reader
// takes a quoted text whole, commas and quotes included.
std::string SylkText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    if (c == ';') out += ';';
  }
  return out;
}

}  // namespace

std::string TableSylkText(const TableGrid& grid) {
  std::string out = "ID;PVELDRIX2\r\n";
  out +=
      "B;Y" + std::to_string(grid.rows() + 1) + ";X" + std::to_string(grid.columns() + 1) + "\r\n";
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      const SheetCell cell = SheetCellAt(grid, r, c);
      out += "C;Y" + std::to_string(r + 1) + ";X" + std::to_string(c + 1) + ";K";
      // A label is a text even when empty; a value is its number, an empty one nothing.
      if (r == 0 || c == 0) {
        out += '"' + SylkText(cell.text) + '"';
      } else {
        out += cell.text;
      }
      out += "\r\n";
    }
  }
  out += "E\r\n";
  return out;
}

}  // namespace veldrix::table
