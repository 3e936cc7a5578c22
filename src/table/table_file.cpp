#include "table/table_file.h"

#include <span>

#include "platform/atomic_file.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

int16_t Saturate16(int32_t value) {
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<int16_t>(value);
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

TableFileWriteResult WriteTableFile(const TableState& state, const std::string& file_name) {
  if (file_name.empty()) return {false, "No file name given"};
  const std::string text = TableFileText(state);
  const auto failed = platform::WriteFileAtomically(
      file_name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (failed) return {false, failed->Describe()};
  return {true, {}};
}

TableRead ParseTableFile(ByteSource& source) {
  TableRead read;
  ItemReader reader(source);
  const int16_t rows = Saturate16(reader.ReadNumberItem());
  const int16_t columns = Saturate16(reader.ReadNumberItem());
  read.rows = rows;
  read.columns = columns;
  if (rows <= 0 || rows > MaxTableSize || columns <= 0 || columns > MaxTableSize) {
    read.limit_message = reader.LimitMessage();
    return read;
  }
  read.grid.Replace(rows, columns);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) read.grid.Cell(r, c) = reader.ReadItem();
  }
  // A file cut short would otherwise load with empty cells in place of the lost ones, and a
  // cell cut at the item bound would lose its end for good at the next save.
  read.limit_message = reader.LimitMessage();
  if (!reader.read_past_end() && read.limit_message.empty()) read.verdict = ReadVerdict::kAccepted;
  return read;
}

}  // namespace veldrix::table
