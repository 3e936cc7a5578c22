#include "table/csv_import.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/utf8_to_cp437.h"
#include "table/cell_text.h"
#include "table/csv_fields.h"
#include "table/table_bounds.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// Enough records and fields to tell a table that fits from one that does not; the rest is only
// counted.
constexpr size_t kKeptRecords = MaxTableSize + 2;
constexpr size_t kKeptFields = MaxTableSize + 2;

struct Record {
  std::vector<std::string> fields;  // the first kKeptFields
  size_t field_count = 0;           // up to the last field that is not empty
  int number = 0;                   // 1-based, as a spreadsheet numbers the rows
};

// Empty cells at the ends of rows and rows of empty cells are what spreadsheets leave around a
// table; they are not part of it, so they are left out as the records arrive.
class Collector final : public CsvSink {
 public:
  std::vector<Record> records;  // the first kKeptRecords that are not empty
  size_t record_count = 0;      // records that are not empty
  size_t records_seen = 0;      // all records, empty lines included: the spreadsheet's row number
  // The first field over the item bound, as "row 3, column B"; empty when none.
  std::string too_long;

  void Field(std::string_view field, bool /*quoted*/) override {
    if (too_long.empty() && !TextFitsBound(field)) {
      too_long = SpreadsheetCellName(static_cast<int>(std::min<size_t>(records_seen + 1, 1u << 30)),
                                     static_cast<int>(std::min<size_t>(fields_seen_, 1u << 20)));
    }
    if (current_.fields.size() < kKeptFields) current_.fields.emplace_back(field);
    ++fields_seen_;
    if (!Trimmed(field).empty()) current_.field_count = fields_seen_;
  }
  void EndRecord() override {
    ++records_seen;
    if (current_.field_count > 0) {
      ++record_count;
      current_.number = static_cast<int>(std::min<size_t>(records_seen, 1u << 30));
      if (current_.fields.size() > current_.field_count)
        current_.fields.resize(current_.field_count);
      if (records.size() < kKeptRecords) records.push_back(std::move(current_));
    }
    current_ = Record{};
    fields_seen_ = 0;
  }

 private:
  Record current_;
  size_t fields_seen_ = 0;
};

// Optional sign, digits with at most one decimal point (at least one digit), optional
// exponent.
bool IsNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent_digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
      ++i;
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// A label or title as a cell: code page 437, line ends and other control characters as blanks
// (a label is one line, and a table file could not keep them); a CR LF is one blank.
struct TextCell {
  platform::Cp437Conversion converted;
  bool had_line_break = false;
};

TextCell ToTextCell(std::string_view text) {
  TextCell cell;
  std::string one_line;
  one_line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      cell.had_line_break = true;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    one_line += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  }
  cell.converted = platform::ConvertToCp437(one_line);
  return cell;
}

platform::Unexpected<platform::Failure> Refuse(std::string reason) {
  return platform::Unexpected(platform::Failure{std::move(reason)});
}

std::string Plural(size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

char CsvDelimiter(std::string_view text) {
  size_t commas = 0;
  size_t semicolons = 0;
  size_t tabs = 0;
  bool quoted = false;
  // Where a quote would open a quoted cell: the start of a cell (after blanks).
  bool cell_start = true;
  for (const char c : text) {
    if (c == '"' && (quoted || cell_start)) {
      quoted = !quoted;
      cell_start = false;
      continue;
    }
    if (quoted) continue;
    cell_start = c == ',' || c == ';' || c == '\t' || (cell_start && c == ' ');
    if (c == '\r' || c == '\n') break;
    commas += c == ',' ? 1 : 0;
    semicolons += c == ';' ? 1 : 0;
    tabs += c == '\t' ? 1 : 0;
  }
  if (tabs > commas && tabs > semicolons) return '\t';
  if (semicolons > commas) return ';';
  return ',';
}

platform::Result<CsvTable> ReadCsvTable(std::string_view bytes) {
  const std::string text = platform::DecodeToUtf8(
      bytes, platform::FileTextEncoding(bytes, platform::TextEncoding::kCp1252));
  bytes = WithoutByteOrderMark(text);
  const char delimiter = CsvDelimiter(bytes);

  Collector collector;
  const CsvSplit split = SplitCsv(bytes, delimiter, collector);
  switch (split.error) {
    case CsvSplitError::kNone:
      break;
    case CsvSplitError::kUnclosedQuote:
      return Refuse("row " + std::to_string(split.record) +
                    ": a quoted cell is not closed (a cell that begins with a double quote "
                    "ends at the next one; a quote inside it is written twice)");
    case CsvSplitError::kTextAfterQuote:
      return Refuse("row " + std::to_string(split.record) +
                    ": text follows the closing quote of a quoted cell (a quote inside a "
                    "quoted cell is written twice)");
  }
  if (!collector.too_long.empty()) {
    return Refuse(collector.too_long + ": the cell is longer than " +
                  std::to_string(kMaxItemBytes) + " characters");
  }

  const size_t record_count = collector.record_count;
  if (record_count == 0) return Refuse("the file holds no table");
  const std::vector<Record>& records = collector.records;
  size_t widest = 0;
  for (const Record& record : records) widest = std::max(widest, record.field_count);

  const size_t rows = record_count - 1;
  const size_t columns = widest - 1;
  if (rows == 0) {
    return Refuse(
        "no row of values: the first row holds the title and the column labels, "
        "the rows below it the values");
  }
  if (columns == 0) {
    return Refuse(
        "no column of values: the first column holds the row labels, the columns "
        "to its right the values");
  }
  if (rows > MaxTableSize) {
    return Refuse(Plural(rows, "row", "rows") + " of values; a table holds at most 12");
  }
  if (columns > MaxTableSize) {
    return Refuse(Plural(columns, "column", "columns") + " of values; a table holds at most 12");
  }

  CsvTable result;
  ReplacedCharacters replaced;
  std::string line_breaks;  // the cells named
  size_t line_break_count = 0;
  result.rows = static_cast<int>(rows);
  result.columns = static_cast<int>(columns);
  result.grid.Replace(result.rows, result.columns);
  for (int r = 0; r <= result.rows; ++r) {
    const Record& record = records[static_cast<size_t>(r)];
    for (int c = 0; c <= result.columns; ++c) {
      const auto index = static_cast<size_t>(c);
      const std::string_view field =
          index < record.fields.size() ? std::string_view(record.fields[index]) : "";
      if (r == 0 || c == 0) {
        TextCell cell = ToTextCell(field);
        const std::string name = SpreadsheetCellName(record.number, c);
        replaced.Add(name, cell.converted);
        if (cell.had_line_break && line_break_count++ < 4)
          line_breaks += (line_breaks.empty() ? "" : "; ") + name;
        result.grid.Cell(r, c) = std::move(cell.converted.text);
        continue;
      }
      std::string value(Trimmed(field));
      if (delimiter == ';') std::replace(value.begin(), value.end(), ',', '.');
      if (!value.empty() && !IsNumber(value)) {
        return Refuse(SpreadsheetCellName(record.number, c) + ": " + QuotedForMessage(field) +
                      " is not a number");
      }
      result.grid.Cell(r, c) = value;
    }
  }
  const CellNamer name = [&records](int r, int c) {
    return SpreadsheetCellName(records[static_cast<size_t>(r)].number, c);
  };
  if (auto why = UnchartableValue(result.grid, name)) return Refuse(std::move(*why));
  if (line_break_count > 0) {
    if (line_break_count > 4)
      line_breaks += "; and " + std::to_string(line_break_count - 4) + " more";
    result.notes.push_back("a line break in a cell became a blank (a label is one line): " +
                           line_breaks);
  }
  if (auto note = replaced.Note()) result.notes.push_back(std::move(*note));
  return result;
}

TableRead CsvTableRead(std::string_view bytes) {
  platform::Result<CsvTable> csv = ReadCsvTable(bytes);
  TableRead read;
  if (!csv) {
    read.reason = csv.error().why;
    return read;
  }
  read.verdict = ReadVerdict::kAccepted;
  read.notes = std::move(csv->notes);
  read.rows = static_cast<int16_t>(csv->rows);
  read.columns = static_cast<int16_t>(csv->columns);
  read.grid = std::move(csv->grid);
  return read;
}

}  // namespace veldrix::table
