#include "table/sylk_import.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "table/cell_text.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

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

// The number after a field letter of a record (";Y12" gives 12), if the record has the field.
std::optional<int32_t> FieldNumber(const std::string& record, char letter) {
  const std::string field = std::string(";") + letter;
  const size_t at = record.find(field);
  if (at == std::string::npos) return std::nullopt;
  return RoundToInt32(NumericValue(record.substr(at + 2, record.find(';', at + 2) - at - 2)));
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
// says why; an accepted file's text becomes code page 437 and its values must be chartable.
TableRead Finish(TableRead& read, const ItemReader& reader, std::string reason = {}) {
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
  ConvertCellsToCp437(read.grid, CellName, read.notes);
  RefuseUnchartable(read, CellName);
  return read;
}

}  // namespace

TableRead ParseSylk(ByteSource& source) {
  TableRead read;
  ItemReader reader(source);
  const std::string identification = reader.ReadItem();
  if (!identification.starts_with("ID;P")) {
    read.verdict = ReadVerdict::kNotThisKind;
    return Finish(read, reader, "the first record must begin with ID;P");
  }

  std::string record;
  do {
    // Empty records mean nothing here: a run of them costs one scan.
    reader.SkipEmptyItems();
    record = reader.ReadItem();
  } while (!record.starts_with("B") && !reader.AtEnd());
  // A bounds record that is the file's last item leaves no cells to read.
  const bool found = record.starts_with("B");
  const Bounds bounds = reader.AtEnd() ? Bounds{} : ReadBounds(record);
  if (!bounds.readable) {
    read.rows = 0;
    std::string why = bounds.problem;
    if (!found) why = "no bounds record (B;Y<rows>;X<columns>) before the cells";
    if (found && reader.AtEnd()) why = "the file ends after its bounds record";
    return Finish(read, reader, why);
  }
  read.rows = bounds.rows;
  read.columns = bounds.columns;
  const int rows = bounds.rows;
  const int columns = bounds.columns;
  if (rows < 1 || rows > MaxTableSize || columns < 1 || columns > MaxTableSize)
    return Finish(read, reader, SizeProblem(record, rows, columns));
  const std::string bounds_record = record;

  TableGrid& grid = read.grid;
  grid.Replace(rows, columns);
  bool accepted = true;
  std::string why;
  // The first cell record whose own Y and X say it belongs elsewhere than its place in the
  // reading order: what a sheet written without its empty cells shows.
  std::string out_of_place;
  // The first item that begins with C but is no record: the rest of a text cut at a comma.
  std::string cut_piece;
  int32_t sheet_row = 1;
  int32_t sheet_column = 1;
  int64_t cell_count = 0;
  for (;;) {
    reader.SkipEmptyItems();
    record = reader.ReadItem();
    if (record == "E") break;
    if (reader.read_past_end()) {  // no "E" before the end of the file
      accepted = false;
      why = "the file ends without its E record";
      break;
    }
    if (!record.starts_with("C")) continue;
    ++cell_count;
    if (cut_piece.empty() && !record.starts_with("C;")) cut_piece = record;
    sheet_row = FieldNumber(record, 'Y').value_or(sheet_row);
    sheet_column = FieldNumber(record, 'X').value_or(sheet_column);
    const size_t k = record.find('K');
    const std::string value = k == std::string::npos ? record : record.substr(k + 1);
    const bool text = value.starts_with("\"");
    // Cells go in reading order, row by row; records past the last cell only count.
    const int64_t index = cell_count - 1;
    const int r = static_cast<int>(index / (columns + 1));
    const int c = static_cast<int>(index % (columns + 1));
    if (out_of_place.empty() && (sheet_row != r + 1 || sheet_column != c + 1)) {
      out_of_place = QuotedForMessage(record) + " stands where " + CellName(r, c) + " belongs";
    }
    if (r <= rows) {
      grid.Cell(r, c) = text ? WithoutEnds(value) : value;
      if (text && r > 0 && c > 0 && accepted) {
        accepted = false;
        why = CellName(r, c) + ": a text (" + QuotedForMessage(WithoutEnds(value)) +
              ") where a number belongs";
      }
    }
  }
  const int64_t wanted = static_cast<int64_t>(rows + 1) * (columns + 1);
  if (cell_count != wanted && accepted) {
    accepted = false;
    why = QuotedForMessage(bounds_record) + " asks for " + std::to_string(wanted) +
          " cell records, row by row with the empty cells too, but the file holds " +
          std::to_string(cell_count);
  }
  // A record out of its place explains both a count that does not fit and a text that lands
  // among the numbers: a sheet written without its empty cells.
  if (!accepted && !cut_piece.empty()) {
    why = "a comma cuts a text in two, and its rest " + QuotedForMessage(cut_piece) +
          " counts as a cell record (a text may hold no comma)";
  } else if (!accepted && !out_of_place.empty() && why != "the file ends without its E record") {
    why = "the cell records must come row by row, every cell with its own, empty ones too: " +
          out_of_place;
  }
  if (accepted) read.verdict = ReadVerdict::kAccepted;
  return Finish(read, reader, why);
}

}  // namespace veldrix::table
