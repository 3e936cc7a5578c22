#include "table/table_dif_writer.h"

#include "table/table_sheet_cells.h"

namespace veldrix::table {

namespace {

void Line(std::string& out, const std::string& line) {
  out += line;
  out += "\r\n";
}

void HeaderEntry(std::string& out, const char* name, int count) {
  Line(out, name);
  Line(out, "0," + std::to_string(count));
  Line(out, "\"\"");
}

void StringValue(std::string& out, const std::string& text) {
  Line(out, "1,0");
  Line(out, '"' + text + '"');
}

void StartTuple(std::string& out) {
  Line(out, "-1,0");
  Line(out, "BOT");
}

}  // namespace

std::string TableDifText(const TableGrid& grid) {
  std::string out;
  Line(out, "TABLE");
  Line(out, "0,1");
  Line(out, "\"\"");
  HeaderEntry(out, "VECTORS", grid.columns() + 1);
  HeaderEntry(out, "TUPLES", grid.rows() + 2);
  Line(out, "DATA");
  Line(out, "0,0");
  Line(out, "\"\"");
  // The title alone in its row, then the column labels under an empty corner.
  StartTuple(out);
  StringValue(out, SheetCellAt(grid, 0, 0).text);
  for (int c = 1; c <= grid.columns(); ++c) StringValue(out, "");
  StartTuple(out);
  StringValue(out, "");
  for (int c = 1; c <= grid.columns(); ++c) StringValue(out, SheetCellAt(grid, 0, c).text);
  for (int r = 1; r <= grid.rows(); ++r) {
    StartTuple(out);
    StringValue(out, SheetCellAt(grid, r, 0).text);
    for (int c = 1; c <= grid.columns(); ++c) {
      Line(out, "0," + SheetCellAt(grid, r, c).text);
      Line(out, "V");
    }
  }
  Line(out, "-1,0");
  Line(out, "EOD");
  return out;
}

}  // namespace veldrix::table
