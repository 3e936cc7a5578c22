#include "table/sylk_import.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/cell_text.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"
#include "table/sheet.h"
#include "table/sheet_layout.h"
#include "table/table_bounds.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// A sheet without a bounds record is laid out whole before the layout picks its table: past
// this many cells it is no table anyone charts, and its grid would only cost memory.
constexpr int64_t kMaxSheetCells = int64_t{1} << 18;

struct Bounds {
  bool readable = false;
  int16_t rows = 0;
  int16_t columns = 0;
  std::string problem;  // why it cannot be read
};

// The sizes of a bounds record such as B;Y6;X4: the Y number runs from after the first Y to two
// characters before the first X, the X number from after the first X to the end; both less 1
// (the label row and column). Without an X, or with the X before the Y, there is no Y number.
Bounds ReadBounds(const std::string& record) {
  const size_t y = record.find('Y');
  const size_t x = record.find('X');
  if (x == std::string::npos) {
    return {false, 0, 0, "the bounds record " + QuotedForMessage(record) + " has no X field"};
  }
  // 1-based positions as the record is laid out; no Y counts as position 0.
  const long long y_position = y == std::string::npos ? 0 : static_cast<long long>(y) + 1;
  const long long x_position = static_cast<long long>(x) + 1;
  const long long length = x_position - y_position - 2;
  if (length < 0) {
    return {false, 0, 0,
            "the bounds record " + QuotedForMessage(record) +
                " must give its Y field (rows) before its X field (columns)"};
  }
  const std::string y_text = record.substr(static_cast<size_t>(y_position), length);
  const std::string x_text = record.substr(x + 1);
  return {true, RoundToInt16(NumericValue(y_text) - 1), RoundToInt16(NumericValue(x_text) - 1), {}};
}

// A record's fields: split at ";", where ";;" is a semicolon of the field's text. The first
// field is the record's type (C, F, B, ...).
std::vector<std::string> Fields(std::string_view record) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < record.size(); ++i) {
    if (record[i] != ';') {
      fields.back() += record[i];
    } else if (i + 1 < record.size() && record[i + 1] == ';') {
      fields.back() += ';';
      ++i;
    } else {
      fields.emplace_back();
    }
  }
  return fields;
}

// The number of a field such as Y12 (after its letter).
int32_t FieldNumber(const std::string& field) {
  return RoundToInt32(NumericValue(std::string_view(field).substr(1)));
}

// A cell record as read: where its X and Y fields (or those carried over) put it, and its K
// value.
struct CellRecord {
  std::string record;  // the whole record, for messages and for a cell without a K value
  int32_t row = 1;     // the sheet's, from 1
  int32_t column = 1;
  bool has_value = false;  // a K field
  bool text = false;       // the K value is a quoted text
  std::string value;       // the text without its quotes, or the number as written
};

// The K field's value, which ends at the next field: a formula's E field is not part of it. A
// quoted text keeps its commas; one that holds a lone ";" (which the format doubles) runs to the
// field that closes its quote.
void ReadValue(const std::vector<std::string>& fields, CellRecord& cell) {
  for (size_t i = 1; i < fields.size(); ++i) {
    if (!fields[i].starts_with("K")) continue;
    std::string value = fields[i].substr(1);
    if (value.starts_with("\"")) {
      for (size_t j = i + 1; (value.size() < 2 || !value.ends_with("\"")) && j < fields.size(); ++j)
        value += ";" + fields[j];
      cell.text = true;
      cell.value = WithoutEnds(value);
    } else {
      cell.value = std::move(value);
    }
    cell.has_value = true;
    return;
  }
}

// One record: a line, without the blanks around it; empty at the end of the file.
std::string NextRecord(ItemReader& reader) {
  for (;;) {
    reader.SkipEmptyLines();
    if (reader.AtEnd()) return {};
    std::string line = reader.ReadLine();
    const std::string_view trimmed = Trimmed(line);
    if (!trimmed.empty()) return std::string(trimmed);
  }
}

// Names a table cell by where it stands in a sheet of this layout.
std::string CellName(int row, int column) {
  return SpreadsheetCellName(row + 1, column);
}

std::string SizeProblem(const std::string& record, int rows, int columns) {
  const auto outside = [](int n) { return n < 1 || n > MaxTableSize; };
  std::string what;
  if (outside(rows)) {
    what = "says " + std::to_string(rows) + " rows of values";
  } else if (outside(columns)) {
    what = "says " + std::to_string(columns) + " columns of values";
  }
  return "the bounds record " + QuotedForMessage(record) + " " + what +
         "; a table holds 1 to 12 (Y and X count the label row and column too)";
}

// A file that broke a size bound is refused, and says which; a file refused for its layout
// says why; an accepted file's text becomes code page 437, must keep the item bound as stored
// and its values must be chartable.
TableRead Finish(TableRead& read, const ItemReader& reader, platform::TextEncoding encoding,
                 std::string reason = {}) {
  const std::string limit = reader.LimitMessage();
  if (!limit.empty()) {
    read.verdict = ReadVerdict::kRefused;
    read.reason = limit;
    read.cause = RefusalCause::kBound;
    return read;
  }
  if (!read.accepted()) {
    read.reason = std::move(reason);
    return read;
  }
  ConvertCellsToCp437(read.grid, CellName, read.notes, encoding);
  RefuseOverlong(read);
  RefuseUnchartable(read, CellName);
  return read;
}

// Whether every cell record stands inside the bounds, each in a cell of its own: then their X
// and Y fields say where they go.
bool PlacesFit(const std::vector<CellRecord>& cells, int rows, int columns) {
  std::vector<bool> taken(static_cast<size_t>(rows + 1) * static_cast<size_t>(columns + 1));
  for (const CellRecord& cell : cells) {
    if (cell.row < 1 || cell.row > rows + 1 || cell.column < 1 || cell.column > columns + 1)
      return false;
    const size_t at = static_cast<size_t>(cell.row - 1) * static_cast<size_t>(columns + 1) +
                      static_cast<size_t>(cell.column - 1);
    if (taken[at]) return false;
    taken[at] = true;
  }
  return true;
}

// A file with a bounds record: the table is the bounds' size, the title the cell at X1, Y1.
// Cells go where their fields put them; where those do not fit the bounds (no fields, or
// fields that disagree with the bounds), in reading order, row by row, as many as the bounds
// hold.
TableRead ReadWithinBounds(TableRead& read, const ItemReader& reader,
                           platform::TextEncoding encoding, const std::string& bounds_record,
                           const std::vector<CellRecord>& cells, bool ended) {
  const Bounds bounds = ReadBounds(bounds_record);
  if (!bounds.readable) {
    read.rows = 0;
    return Finish(read, reader, encoding, bounds.problem);
  }
  read.rows = bounds.rows;
  read.columns = bounds.columns;
  const int rows = bounds.rows;
  const int columns = bounds.columns;
  if (rows < 1 || rows > MaxTableSize || columns < 1 || columns > MaxTableSize)
    return Finish(read, reader, encoding, SizeProblem(bounds_record, rows, columns));

  TableGrid& grid = read.grid;
  grid.Replace(rows, columns);
  const bool by_place = PlacesFit(cells, rows, columns);
  std::string why;
  // In reading order: the first record that stands where its fields say it does not belong.
  std::string out_of_place;
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellRecord& cell = cells[i];
    // By place, every record stands inside the bounds.
    int r = by_place ? cell.row - 1 : 0;
    int c = by_place ? cell.column - 1 : 0;
    if (!by_place) {
      r = static_cast<int>(static_cast<int64_t>(i) / (columns + 1));
      c = static_cast<int>(static_cast<int64_t>(i) % (columns + 1));
      if (out_of_place.empty() && (cell.row != r + 1 || cell.column != c + 1)) {
        out_of_place =
            QuotedForMessage(cell.record) + " stands where " + CellName(r, c) + " belongs";
      }
      if (r > rows) continue;  // past the last cell: only counted
    }
    grid.Cell(r, c) = cell.has_value ? cell.value : cell.record;
    if (cell.text && r > 0 && c > 0 && why.empty()) {
      why =
          CellName(r, c) + ": a text (" + QuotedForMessage(cell.value) + ") where a number belongs";
    }
  }
  if (!ended) {
    why = "the file ends without its E record";
  } else if (cells.empty()) {
    why = "the file holds no cell records";
  } else if (!by_place && why.empty()) {
    const int64_t wanted = static_cast<int64_t>(rows + 1) * (columns + 1);
    if (static_cast<int64_t>(cells.size()) != wanted) {
      why = out_of_place.empty()
                ? QuotedForMessage(bounds_record) + " asks for " + std::to_string(wanted) +
                      " cell records, row by row with the empty cells too, but the file holds " +
                      std::to_string(cells.size())
                : "the records' Y and X fields do not fit the bounds, nor do the records come "
                  "row by row: " +
                      out_of_place;
    }
  }
  if (why.empty()) read.verdict = ReadVerdict::kAccepted;
  return Finish(read, reader, encoding, why);
}

// A file without a bounds record (as LibreOffice writes it): the sheet reaches the largest X
// and Y of its cells and is laid out as any sheet is.
TableRead ReadSheet(const ItemReader& reader, platform::TextEncoding encoding,
                    const std::vector<CellRecord>& cells, bool ended, const LayoutOptions& layout) {
  TableRead read;
  if (!reader.LimitMessage().empty()) return Finish(read, reader, encoding);
  if (!ended) return Finish(read, reader, encoding, "the file ends without its E record");
  int32_t rows = 0;
  int32_t columns = 0;
  for (const CellRecord& cell : cells) {
    if (cell.row < 1 || cell.column < 1) {
      return Finish(read, reader, encoding,
                    QuotedForMessage(cell.record) + " has no place: Y and X count from 1");
    }
    rows = std::max(rows, cell.row);
    columns = std::max(columns, cell.column);
  }
  if (static_cast<int64_t>(rows) * columns > kMaxSheetCells) {
    return Finish(read, reader, encoding,
                  "the cells reach row " + std::to_string(rows) + ", column " +
                      ColumnLetters(columns - 1) + ": more than a sheet of " +
                      std::to_string(kMaxSheetCells) + " cells");
  }
  Sheet sheet(rows, columns);
  for (const CellRecord& cell : cells) {
    SheetCell& put = sheet.Put(cell.row - 1, cell.column - 1);
    put = SheetCell{};
    if (!cell.has_value) continue;
    put.text = platform::DecodeToUtf8(cell.value, encoding);
    if (cell.text) {
      put.kind = SheetCellKind::kText;
    } else if (put.text == "TRUE" || put.text == "FALSE") {
      put.kind = SheetCellKind::kBoolean;
      put.number = put.text == "TRUE" ? 1 : 0;
    } else if (!put.text.empty() && (put.text[0] == '#' || put.text[0] == '"')) {
      put.kind = SheetCellKind::kText;  // an error value such as #N/A
    } else {
      put.kind = SheetCellKind::kNumber;
      put.number = NumericValue(put.text);
    }
  }
  read = LayOutSheet(sheet, layout);
  read.laid_out = true;
  RefuseOverlong(read);
  return read;
}

}  // namespace

TableRead ParseSylk(ByteSource& source, const LayoutOptions& layout) {
  std::string copy;
  const std::string_view bytes = WholeBytes(source, kMaxTableFileBytes, copy);
  const platform::TextEncoding encoding =
      platform::FileTextEncoding(bytes, platform::TextEncoding::kCp1252);
  ViewByteSource held(bytes);
  TableRead read;
  ItemReader reader(held);
  const std::string identification = NextRecord(reader);
  if (!identification.starts_with("ID;P")) {
    read.verdict = ReadVerdict::kNotThisKind;
    return Finish(read, reader, encoding, "the first record must begin with ID;P");
  }

  // The records up to E. X and Y carry over from the record before, a format record's too;
  // the cells before the bounds record are not the table's.
  std::optional<std::string> bounds_record;
  bool bounds_last = false;  // the bounds record is the file's last
  bool ended = false;        // the E record was read
  std::vector<CellRecord> cells;
  int32_t row = 1;
  int32_t column = 1;
  for (;;) {
    const std::string record = NextRecord(reader);
    if (record.empty()) break;
    if (record == "E") {
      ended = true;
      break;
    }
    if (!bounds_record && record.starts_with("B")) {
      bounds_record = record;
      bounds_last = reader.AtEnd();
      cells.clear();
      continue;
    }
    const std::vector<std::string> fields = Fields(record);
    if (fields[0] != "C" && fields[0] != "F") continue;
    for (size_t i = 1; i < fields.size(); ++i) {
      if (fields[i].starts_with("Y")) row = FieldNumber(fields[i]);
      if (fields[i].starts_with("X")) column = FieldNumber(fields[i]);
    }
    if (fields[0] != "C") continue;
    CellRecord& cell = cells.emplace_back();
    cell.record = record;
    cell.row = row;
    cell.column = column;
    ReadValue(fields, cell);
  }

  if (!bounds_record) return ReadSheet(reader, encoding, cells, ended, layout);
  if (bounds_last) {
    read.rows = 0;
    return Finish(read, reader, encoding, "the file ends after its bounds record");
  }
  return ReadWithinBounds(read, reader, encoding, *bounds_record, cells, ended);
}

}  // namespace veldrix::table
