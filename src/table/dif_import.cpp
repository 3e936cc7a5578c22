#include "table/dif_import.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "table/cell_text.h"
#include "table/dif_layout.h"
#include "table/dif_sheet.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"
#include "table/sheet_layout.h"
#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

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
    if (line.starts_with("BOT")) break;
  }

  // Title tuple: the quoted title, then one empty string per data column.
  reader.ReadLine();
  const std::string title = reader.ReadLine();
  if (!title.starts_with("\"")) return false;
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
    if (line.starts_with("BOT")) return false;
  }
}

// Names a table cell by where it stands in the file's sheet: the title in row 1, the column
// labels in row 2, table row r in row r + 2.
std::string CellName(int row, int column) {
  return SpreadsheetCellName(row == 0 && column == 0 ? 1 : row + 2, column);
}

// A file that broke a size bound is refused, and says which; a file refused for its layout
// says which requirement it fails; an accepted file's text becomes code page 437 and its values
// must be chartable.
TableRead Finish(TableRead& read, const ItemReader& reader, std::string_view bytes,
                 platform::TextEncoding encoding) {
  read.reason = reader.LimitMessage();
  if (!read.reason.empty()) {
    read.cause = RefusalCause::kBound;
    read.verdict = ReadVerdict::kRefused;
    return read;
  }
  if (!read.accepted()) {
    read.reason = DifLayoutProblem(bytes);
    if (read.reason.empty()) {
      read.reason =
          "the rows must be a title row, a row of column labels, then one row per table row, "
          "each beginning with its label";
    }
    return read;
  }
  ConvertCellsToCp437(read.grid, CellName, read.notes, encoding);
  RefuseOverlong(read);
  RefuseUnchartable(read, CellName);
  return read;
}

// A file whose first row holds the column labels beside the title, as every spreadsheet writes
// a table, read as a sheet and laid out as one; nothing for a file of the program's own layout
// (the title alone in the first row), which the data section reader takes.
std::optional<TableRead> SpreadsheetLayout(std::string_view bytes, const ItemReader& reader,
                                           platform::TextEncoding encoding,
                                           const LayoutOptions& layout) {
  if (!reader.LimitMessage().empty() || bytes.size() > kMaxTableFileBytes) return std::nullopt;
  platform::Result<Sheet> sheet = ReadDifSheet(bytes, encoding);
  if (sheet && !FirstRowHoldsLabels(sheet.value())) return std::nullopt;
  TableRead read;
  if (!sheet) {
    read.reason = sheet.error().why;
    return read;
  }
  read = LayOutSheet(sheet.value(), layout);
  read.laid_out = true;
  RefuseOverlong(read);
  return read;
}

}  // namespace

TableRead ParseDif(ByteSource& source, const LayoutOptions& layout) {
  // Held whole, so that a refusal can look at the file's structure on its own and its
  // character set is told from all its bytes; a file already in memory is not copied.
  std::string copy;
  const std::string_view bytes = WholeBytes(source, kMaxTableFileBytes, copy);
  const platform::TextEncoding encoding =
      platform::FileTextEncoding(bytes, platform::TextEncoding::kCp1252);
  ViewByteSource held(bytes);
  TableRead read;
  ItemReader reader(held);
  const std::string first = reader.ReadItem();
  if (!first.starts_with("TABLE")) {
    Finish(read, reader, {}, encoding);
    if (reader.LimitMessage().empty()) read.reason = "the first line must be TABLE";
    return read;
  }

  // Header scan: up to "EOD", the end of the file, or the line after TUPLES.
  bool have_vectors = false;
  bool have_tuples = false;
  while (!have_tuples && !reader.AtEnd()) {
    reader.SkipEmptyLines();  // they mean nothing here: a run of them costs one scan
    if (reader.AtEnd()) break;
    const std::string line = reader.ReadLine();
    if (line == "EOD") break;
    if (line.starts_with("VECTORS")) {
      read.columns = RoundToInt16(CountOf(reader.ReadLine()) - 1);
      have_vectors = true;
    } else if (line.starts_with("TUPLES")) {
      read.rows = RoundToInt16(CountOf(reader.ReadLine()) - 2);
      have_tuples = true;
    }
  }
  // Without VECTORS before TUPLES the column count would be a leftover of an earlier table.
  if (!have_vectors || !have_tuples) {
    Finish(read, reader, {}, encoding);
    if (!reader.LimitMessage().empty()) return read;
    if (!have_vectors) {
      read.reason = "the header has no VECTORS entry (the number of columns)";
      if (have_tuples) read.reason += " before its TUPLES entry";
    } else {
      read.reason = "the header has no TUPLES entry (the number of rows)";
    }
    return read;
  }
  if (auto sheet = SpreadsheetLayout(bytes, reader, encoding, layout)) return std::move(*sheet);
  const int rows = *read.rows;
  const int columns = *read.columns;
  if (rows < 1 || rows > MaxTableSize || columns < 1 || columns > MaxTableSize)
    return Finish(read, reader, bytes, encoding);
  read.grid.Replace(rows, columns);
  const bool complete = ReadDataSection(reader, read.grid, rows, columns);
  if (complete) read.verdict = ReadVerdict::kAccepted;
  return Finish(read, reader, bytes, encoding);
}

}  // namespace veldrix::table
