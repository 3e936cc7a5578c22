#include "table/sylk_import.h"

#include <cstdint>
#include <string>

#include "table/item_reader.h"
#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

bool BeginsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

struct Bounds {
  bool readable = false;
  int16_t rows = 0;
  int16_t columns = 0;
};

// The sizes of a bounds record such as B;Y6;X4: the Y number runs from after the first Y to two
// characters before the first X, the X number from after the first X to the end; both less 1
// (the label row and column). Without an X, or with the X before the Y, there is no Y number.
Bounds ReadBounds(const std::string& record) {
  const size_t y = record.find('Y');
  const size_t x = record.find('X');
  if (x == std::string::npos) return {};
  // 1-based positions as the record is laid out; no Y counts as position 0.
  const long long y_position = y == std::string::npos ? 0 : static_cast<long long>(y) + 1;
  const long long x_position = static_cast<long long>(x) + 1;
  const long long length = x_position - y_position - 2;
  if (length < 0) return {};
  const std::string y_text = record.substr(static_cast<size_t>(y_position), length);
  const std::string x_text = record.substr(x + 1);
  return {true, RoundToInt16(NumericValue(y_text) - 1), RoundToInt16(NumericValue(x_text) - 1)};
}

// A file that broke a size bound is refused, and says which.
TableRead WithLimits(TableRead& read, const ItemReader& reader) {
  read.limit_message = reader.LimitMessage();
  if (!read.limit_message.empty()) read.verdict = ReadVerdict::kRefused;
  return read;
}

}  // namespace

TableRead ParseSylk(ByteSource& source) {
  TableRead read;
  ItemReader reader(source);
  const std::string identification = reader.ReadItem();
  if (!BeginsWith(identification, "ID;P")) {
    read.verdict = ReadVerdict::kNotThisKind;
    return WithLimits(read, reader);
  }

  std::string record;
  do {
    // Empty records mean nothing here: a run of them costs one scan.
    reader.SkipEmptyItems();
    record = reader.ReadItem();
  } while (!BeginsWith(record, "B") && !reader.AtEnd());
  // A bounds record that is the file's last item leaves no cells to read.
  const Bounds bounds = reader.AtEnd() ? Bounds{} : ReadBounds(record);
  if (!bounds.readable) {
    read.rows = 0;
    return WithLimits(read, reader);
  }
  read.rows = bounds.rows;
  read.columns = bounds.columns;
  const int rows = bounds.rows;
  const int columns = bounds.columns;
  if (rows < 1 || rows > MaxTableSize || columns < 1 || columns > MaxTableSize)
    return WithLimits(read, reader);

  TableGrid& grid = read.grid;
  grid.Replace(rows, columns);
  bool accepted = true;
  int64_t cell_count = 0;
  for (;;) {
    reader.SkipEmptyItems();
    record = reader.ReadItem();
    if (record == "E") break;
    if (reader.read_past_end()) {  // no "E" before the end of the file
      accepted = false;
      break;
    }
    if (!BeginsWith(record, "C")) continue;
    ++cell_count;
    const size_t k = record.find('K');
    const std::string value = k == std::string::npos ? record : record.substr(k + 1);
    const bool text = BeginsWith(value, "\"");
    // Cells go in reading order, row by row; records past the last cell only count.
    const int64_t index = cell_count - 1;
    const int r = static_cast<int>(index / (columns + 1));
    const int c = static_cast<int>(index % (columns + 1));
    if (r <= rows) {
      grid.Cell(r, c) = text ? WithoutEnds(value) : value;
      if (text && r > 0 && c > 0) accepted = false;
    }
  }
  if (cell_count != static_cast<int64_t>(rows + 1) * (columns + 1)) accepted = false;
  if (accepted) read.verdict = ReadVerdict::kAccepted;
  return WithLimits(read, reader);
}

}  // namespace veldrix::table
