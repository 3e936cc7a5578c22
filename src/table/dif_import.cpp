#include "table/dif_import.h"

#include <string>

#include "table/item_reader.h"
#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

bool BeginsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The count of a header line such as 0,5: the number after its first comma (the whole line when
// it has none).
double CountOf(const std::string& line) {
  const size_t comma = line.find(',');
  return NumericValue(comma == std::string::npos ? line : line.substr(comma + 1));
}

// A label's value line holds at least its two quotes; a shorter one (V) is a number's, and a
// label must be a text.
bool IsTextLine(const std::string& line) {
  return line.size() >= 2;
}

// Reads the data section into grid; true when the file fits the header's sizes.
bool ReadDataSection(ItemReader& reader, TableGrid& grid, int rows, int columns) {
  // Lines up to the title tuple's BOT; "EOD" or the end first means there is no data.
  for (;;) {
    if (reader.AtEnd()) return false;
    const std::string line = reader.ReadLine();
    if (line == "EOD") return false;
    if (BeginsWith(line, "BOT")) break;
  }

  // Title tuple: the quoted title, then one empty string per data column.
  reader.ReadLine();
  const std::string title = reader.ReadLine();
  if (!BeginsWith(title, "\"")) return false;
  grid.Cell(0, 0) = WithoutEnds(title);
  for (int c = 1; c <= columns; ++c) {
    reader.ReadLine();
    const std::string value = reader.ReadItem();
    if (!value.empty() && value != "\"\"") return false;
  }

  // Column-label tuple; its first value is dropped.
  reader.ReadLine();
  reader.ReadLine();
  for (int c = 0; c <= columns; ++c) {
    reader.ReadLine();
    const std::string label = reader.ReadLine();
    if (c == 0) continue;
    if (!IsTextLine(label)) return false;
    grid.Cell(0, c) = WithoutEnds(label);
  }

  for (int r = 1; r <= rows; ++r) {
    // -1,0 / BOT / the label's type line / the label's value line. An "EOD" among them means
    // the file holds fewer rows than its header says.
    std::string line;
    for (int i = 0; i < 4; ++i) {
      line = reader.ReadLine();
      if (line == "EOD") return false;
    }
    if (!IsTextLine(line)) return false;
    grid.Cell(r, 0) = WithoutEnds(line);
    for (int c = 1; c <= columns; ++c) {
      reader.ReadItem();  // type indicator
      grid.Cell(r, c) = reader.ReadItem();
      reader.ReadItem();  // the value line's indicator
    }
  }
  // A row cut off by the end of the file would otherwise load with empty cells.
  if (reader.read_past_end()) return false;

  // After the rows: the end of the file, or "EOD" before any further tuple. A further tuple
  // would make more tuples than the header says.
  if (reader.AtEnd()) return true;
  reader.ReadItem();
  for (;;) {
    reader.SkipEmptyLines();
    if (reader.AtEnd()) return true;
    const std::string line = reader.ReadLine();
    if (line == "EOD") return true;
    if (BeginsWith(line, "BOT")) return false;
  }
}

// A file that broke a size bound is refused, and says which.
TableRead WithLimits(TableRead& read, const ItemReader& reader) {
  read.limit_message = reader.LimitMessage();
  if (!read.limit_message.empty()) read.verdict = ReadVerdict::kRefused;
  return read;
}

}  // namespace

TableRead ParseDif(ByteSource& source) {
  TableRead read;
  ItemReader reader(source);
  const std::string first = reader.ReadItem();
  if (!BeginsWith(first, "TABLE")) return WithLimits(read, reader);

  // Header scan: up to "EOD", the end of the file, or the line after TUPLES.
  bool have_vectors = false;
  bool have_tuples = false;
  while (!have_tuples && !reader.AtEnd()) {
    reader.SkipEmptyLines();  // they mean nothing here: a run of them costs one scan
    if (reader.AtEnd()) break;
    const std::string line = reader.ReadLine();
    if (line == "EOD") break;
    if (BeginsWith(line, "VECTORS")) {
      read.columns = RoundToInt16(CountOf(reader.ReadLine()) - 1);
      have_vectors = true;
    } else if (BeginsWith(line, "TUPLES")) {
      read.rows = RoundToInt16(CountOf(reader.ReadLine()) - 2);
      have_tuples = true;
    }
  }
  // Without VECTORS before TUPLES the column count would be a leftover of an earlier table.
  if (!have_vectors || !have_tuples) return WithLimits(read, reader);
  const int rows = *read.rows;
  const int columns = *read.columns;
  if (rows < 1 || rows > MaxTableSize || columns < 1 || columns > MaxTableSize)
    return WithLimits(read, reader);
  read.grid.Replace(rows, columns);
  const bool complete = ReadDataSection(reader, read.grid, rows, columns);
  read.limit_message = reader.LimitMessage();
  if (complete && read.limit_message.empty()) read.verdict = ReadVerdict::kAccepted;
  return WithLimits(read, reader);
}

}  // namespace veldrix::table
