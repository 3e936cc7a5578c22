#include "table/csv_import.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/utf8_to_cp437.h"

namespace veldrix::table {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough records and fields to tell a table that fits from one that does not; the rest is only
// counted.
constexpr size_t kKeptRecords = MaxTableSize + 2;
constexpr size_t kKeptFields = MaxTableSize + 2;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

struct Record {
  std::vector<std::string> fields;  // the first kKeptFields
  size_t field_count = 0;           // up to the last field that is not empty
  int number = 0;                   // 1-based, as a spreadsheet numbers the rows
};

// Empty cells at the ends of rows and rows of empty cells are what spreadsheets leave around a
// table; they are not part of it, so they are left out as the records arrive.
struct Collector {
  std::vector<Record> records;  // the first kKeptRecords that are not empty
  Record current;
  size_t fields_seen = 0;
  size_t record_count = 0;  // records that are not empty
  size_t records_seen = 0;  // all records, empty lines included: the spreadsheet's row number
  bool after_cr = false;

  void Field(const char* data, size_t length) {
    const std::string_view field(data == nullptr ? "" : data, data == nullptr ? 0 : length);
    if (current.fields.size() < kKeptFields) current.fields.emplace_back(field);
    ++fields_seen;
    if (!Trimmed(field).empty()) current.field_count = fields_seen;
  }
  // Every line end outside quotes ends a record (libcsv reports them all); the LF of a CR LF
  // is no record of its own.
  void EndRecord(int terminator) {
    const bool lf_of_cr_lf = terminator == '\n' && after_cr && fields_seen == 0;
    after_cr = terminator == '\r';
    if (lf_of_cr_lf) return;
    ++records_seen;
    if (current.field_count > 0) {
      ++record_count;
      current.number = static_cast<int>(std::min<size_t>(records_seen, 1u << 30));
      if (current.fields.size() > current.field_count) current.fields.resize(current.field_count);
      if (records.size() < kKeptRecords) records.push_back(std::move(current));
    }
    current = Record{};
    fields_seen = 0;
  }
};

void OnField(void* data, size_t length, void* collector) {
  static_cast<Collector*>(collector)->Field(static_cast<const char*>(data), length);
}

void OnRecordEnd(int terminator, void* collector) {
  static_cast<Collector*>(collector)->EndRecord(terminator);
}

// Only the blank is trimmed around unquoted fields: a tab may be the delimiter.
int IsBlank(unsigned char c) {
  return c == ' ' ? 1 : 0;
}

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
// (a table file could not keep them).
std::string TextCell(std::string_view text) {
  std::string cell = platform::Utf8ToCp437(text);
  for (char& c : cell) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return cell;
}

std::string ColumnName(int field_index) {
  std::string name;
  int n = field_index + 1;
  while (n > 0) {
    name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return name;
}

CsvImport Refuse(std::string reason) {
  CsvImport result;
  result.refusal = std::move(reason);
  return result;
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
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    commas += c == ',' ? 1 : 0;
    semicolons += c == ';' ? 1 : 0;
    tabs += c == '\t' ? 1 : 0;
  }
  if (tabs > commas && tabs > semicolons) return '\t';
  if (semicolons > commas) return ';';
  return ',';
}

CsvImport ReadCsvTable(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  const char delimiter = CsvDelimiter(bytes);

  csv_parser parser{};
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0)
    return Refuse("out of memory");
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, IsBlank);
  Collector collector;
  const size_t parsed =
      csv_parse(&parser, bytes.data(), bytes.size(), OnField, OnRecordEnd, &collector);
  int error = parsed == bytes.size() ? CSV_SUCCESS : csv_error(&parser);
  if (error == CSV_SUCCESS && csv_fini(&parser, OnField, OnRecordEnd, &collector) != 0) {
    error = csv_error(&parser);
  }
  csv_free(&parser);
  if (error == CSV_EPARSE) {
    return Refuse("row " + std::to_string(collector.records_seen + 1) +
                  ": a quoted cell is not closed, or a quote stands inside a cell that is not "
                  "quoted");
  }
  if (error != CSV_SUCCESS) return Refuse(csv_strerror(error));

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

  CsvImport result;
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
        result.grid.Cell(r, c) = TextCell(field);
        continue;
      }
      std::string value(Trimmed(field));
      if (delimiter == ';') std::replace(value.begin(), value.end(), ',', '.');
      if (!value.empty() && !IsNumber(value)) {
        return Refuse("row " + std::to_string(record.number) + ", column " + ColumnName(c) +
                      ": \"" + std::string(field) + "\" is not a number");
      }
      result.grid.Cell(r, c) = value;
    }
  }
  result.accepted = true;
  return result;
}

}  // namespace veldrix::table
