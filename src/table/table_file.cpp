#include "table/table_file.h"

#include <span>

#include "platform/atomic_file.h"
#include "platform/utf8_to_cp437.h"
#include "table/cell_text.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"
#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

// A table file names no rows or columns of its own: a cell is named by its place in the table.
std::string TableCellName(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column) + " of the table";
}

}  // namespace

std::string TableFileText(const TableState& state) {
  std::string text = std::to_string(state.RowCount) + "," + std::to_string(state.ColumnCount);
  text += "\r\n";
  for (int r = 0; r <= state.RowCount; ++r) {
    for (int c = 0; c <= state.ColumnCount; ++c) {
      text += state.ActiveTable.Cell(r, c);
      if (c < state.ColumnCount) text += ", ";
    }
    text += "\r\n";
  }
  return text;
}

platform::Result<void> WriteTableFile(const TableState& state, const std::string& file_name) {
  if (file_name.empty()) return platform::Unexpected(platform::Failure{"No file name given"});
  // Nothing is written that the readers would refuse: the same bounds hold both ways.
  const CellNamer name = TableCellName;
  for (int r = 0; r <= state.RowCount; ++r) {
    for (int c = 0; c <= state.ColumnCount; ++c) {
      if (state.ActiveTable.Cell(r, c).size() > kMaxItemBytes) {
        return platform::Unexpected(
            platform::Failure{name(r, c) + " is longer than " + std::to_string(kMaxItemBytes) +
                              " characters: the table file could not be read back"});
      }
    }
  }
  if (auto why = UnchartableValue(state.ActiveTable, name)) {
    return platform::Unexpected(
        platform::Failure{*why + ": the table file could not be read back"});
  }
  const std::string text = TableFileText(state);
  const auto written = platform::WriteFileAtomically(
      file_name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (!written) return platform::Unexpected(platform::Failure{written.error().Describe()});
  return {};
}

TableRead ParseTableFile(ByteSource& source) {
  std::string copy;
  const std::string_view bytes = WholeBytes(source, kMaxTableFileBytes, copy);
  // The program writes its table files in code page 437: that is what the bytes are unless
  // they say otherwise.
  const platform::TextEncoding encoding =
      platform::FileTextEncoding(bytes, platform::TextEncoding::kCp437);
  ViewByteSource held(bytes);
  TableRead read;
  ItemReader reader(held);
  const int16_t rows = RoundToInt16(reader.ReadNumberItem());
  const int16_t columns = RoundToInt16(reader.ReadNumberItem());
  read.rows = rows;
  read.columns = columns;
  if (rows <= 0 || rows > MaxTableSize || columns <= 0 || columns > MaxTableSize) {
    read.reason = reader.LimitMessage();
    return read;
  }
  read.grid.Replace(rows, columns);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) read.grid.Cell(r, c) = reader.ReadItem();
  }
  // A file cut short would otherwise load with empty cells in place of the lost ones, and a
  // cell cut at the item bound would lose its end for good at the next save.
  // The bound is on the cells as stored, and says so before the file's other faults.
  read.reason = reader.LimitMessage();
  ConvertCellsToCp437(read.grid, TableCellName, read.notes, encoding);
  if (read.reason.empty() && !GridFitsBound(read.grid)) read.reason = ItemTooLongMessage();
  if (!reader.read_past_end() && read.reason.empty()) read.verdict = ReadVerdict::kAccepted;
  RefuseUnchartable(read, TableCellName);
  return read;
}

}  // namespace veldrix::table
