#include "table/table_csv_writer.h"

#include <string_view>

#include "table/table_sheet_cells.h"

namespace veldrix::table {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

void AppendField(std::string& out, std::string_view field, char delimiter, bool label_number) {
  // Any of the three delimiters, not only this one: a reader tells the delimiter from the
  // first line, counting outside quotes. A column label that is a number (a year) is quoted:
  // a first row of bare numbers reads back as data, a quoted one as labels.
  const bool quoted =
      label_number ||
      (!field.empty() && (field.find(delimiter) != std::string_view::npos ||
                          field.find_first_of("\",;\t\r\n") != std::string_view::npos ||
                          IsBlank(field.front()) || IsBlank(field.back())));
  if (!quoted) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string TableCsvText(const TableGrid& grid, char delimiter) {
  std::string out;
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      if (c > 0) out += delimiter;
      const SheetCell cell = SheetCellAt(grid, r, c);
      AppendField(out, cell.text, delimiter, r == 0 && c > 0 && IsPlainNumber(cell.text));
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace veldrix::table
