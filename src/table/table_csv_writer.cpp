#include "table/table_csv_writer.h"

#include <string_view>

#include "table/table_sheet_cells.h"

namespace veldrix::table {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

void AppendField(std::string& out, std::string_view field, char delimiter) {
  // Any of the three delimiters, not only this one: a reader tells the delimiter from the
  // first line, counting outside quotes.
  const bool quoted =
      !field.empty() && (field.find(delimiter) != std::string_view::npos ||
                         field.find_first_of("\",;\t\r\n") != std::string_view::npos ||
                         IsBlank(field.front()) || IsBlank(field.back()));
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
      AppendField(out, SheetCellAt(grid, r, c).text, delimiter);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace veldrix::table
