#include "table/csv_import.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/cell_text.h"
#include "table/csv_fields.h"
#include "table/numeric_value.h"
#include "table/table_bounds.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// Enough rows that are not empty for any layout of a 12 x 12 table (a title row, a label row,
// 12 rows of values) and one more to tell it from a longer one.
constexpr size_t kKeptRecords = MaxTableSize + 3;
// Enough fields for a 12 x 12 table and one more; with --columns naming labels, as many as a
// row may have up to this many (a picked column past them is refused).
constexpr size_t kKeptFields = MaxTableSize + 2;
constexpr size_t kKeptFieldsForLabels = 1024;
// A label item keeps the rows it may name up to these counts, enough to tell one from several.
constexpr size_t kExactKept = 2;
constexpr size_t kStartKept = 3;

size_t CappedNumber(size_t n, size_t cap) {
  return std::min(n, cap);
}

// Which records a BlockChoice may need beyond the first ones, told as they arrive.
class RowsWanted {
 public:
  explicit RowsWanted(const std::vector<BlockItem>& items) : items_(items) {
    exact_.resize(items.size());
    starts_.resize(items.size());
    for (const BlockItem& item : items) {
      if (item.IsLabel()) {
        labels_ = true;
      } else {
        // A row of values numbered d is the file's row d - 1, d or d + 1 among those that are
        // not empty, as the layout has no, one or two rows of labels above it.
        last_ = std::max(last_, CappedNumber(*item.last, size_t{1} << 40) + 1);
      }
    }
  }

  // Whether the record `ordinal` (among those that are not empty, from 0) with column A `first`
  // is kept.
  bool Keep(size_t ordinal, std::string_view first) {
    bool keep = false;
    for (size_t i = 0; i < items_.size(); ++i) {
      const BlockItem& item = items_[i];
      if (!item.IsLabel()) {
        keep = keep || (ordinal + 1 >= *item.first && ordinal <= *item.last + 1);
        continue;
      }
      const std::string key = LabelKey(first);
      if (!LabelMayMatch(key, item)) continue;
      if (key == item.key && exact_[i] < kExactKept) {
        ++exact_[i];
        keep = true;
      } else if (starts_[i] < kStartKept) {
        ++starts_[i];
        keep = true;
      }
    }
    return keep;
  }
  // Whether a record after `seen` records that are not empty may still be kept.
  bool WantsAfter(size_t seen) const { return labels_ || seen <= last_; }

 private:
  const std::vector<BlockItem>& items_;
  std::vector<size_t> exact_;
  std::vector<size_t> starts_;
  bool labels_ = false;
  size_t last_ = 0;
};

// Empty cells at the ends of rows and rows of empty cells are what spreadsheets leave around a
// table; they are not part of it, so they are left out as the records arrive.
class Collector final : public CsvSink {
 public:
  struct Record {
    std::vector<std::string> fields;  // the first kept_fields, up to the last that is not empty
    KeptRows::Row row;
  };

  Collector(const BlockChoice& block, size_t kept_fields)
      : wanted_(block.rows), kept_fields_(kept_fields) {}

  std::vector<Record> kept;
  // Which fields of the first row that is not empty were quoted: a quoted number there is a
  // label ("2021"), so that a table whose labels are years, written by convert, reads back with
  // them as labels rather than as a row of data.
  std::vector<size_t> first_row_quoted;
  size_t non_empty = 0;     // records that are not empty
  size_t records_seen = 0;  // all records, empty lines included: the spreadsheet's row number
  // The first field over the item bound, as "row 3, column B"; empty when none.
  std::string too_long;

  void Field(std::string_view field, bool quoted) override {
    if (non_empty == 0 && quoted) quoted_in_first_.push_back(fields_seen_);
    if (too_long.empty() && !TextFitsBound(field)) {
      too_long = SpreadsheetCellName(static_cast<int>(CappedNumber(records_seen + 1, 1u << 30)),
                                     static_cast<int>(CappedNumber(fields_seen_, 1u << 20)));
    }
    if (fields_seen_ < kept_fields_) {
      if (fields_seen_ < current_.size()) {
        current_[fields_seen_].assign(field);
      } else {
        current_.emplace_back(field);
      }
    }
    ++fields_seen_;
    if (!Trimmed(field).empty()) field_count_ = fields_seen_;
  }
  void EndRecord() override {
    ++records_seen;
    if (field_count_ > 0) {
      const size_t ordinal = non_empty++;
      if (ordinal == 0) first_row_quoted = quoted_in_first_;
      if (ordinal < kKeptRecords || wanted_.Keep(ordinal, current_.front())) {
        Record record;
        const size_t stored = std::min({field_count_, kept_fields_, fields_seen_});
        record.fields.assign(current_.begin(), current_.begin() + static_cast<ptrdiff_t>(stored));
        record.row = {static_cast<int>(CappedNumber(records_seen, 1u << 30)), ordinal,
                      field_count_};
        kept.push_back(std::move(record));
      }
    }
    fields_seen_ = 0;
    field_count_ = 0;
    quoted_in_first_.clear();
  }
  bool WantsMore() const override {
    return non_empty < kKeptRecords || wanted_.WantsAfter(non_empty);
  }

 private:
  RowsWanted wanted_;
  size_t kept_fields_;
  std::vector<std::string> current_;     // the record's fields so far; reused
  std::vector<size_t> quoted_in_first_;  // the quoted fields so far, until a record is kept
  size_t fields_seen_ = 0;
  size_t field_count_ = 0;  // fields up to the last that is not empty
};

// One record split as the whole file is, counted and checked, never kept.
class OneRecord final : public CsvSink {
 public:
  explicit OneRecord(size_t row_number) : row_number_(row_number) {}
  bool empty = true;
  std::string too_long;

  void Field(std::string_view field, bool /*quoted*/) override {
    if (field.size() > kMaxItemBytes && too_long.empty()) {
      too_long = SpreadsheetCellName(static_cast<int>(CappedNumber(row_number_, 1u << 30)),
                                     static_cast<int>(CappedNumber(fields_, 1u << 20)));
    }
    ++fields_;
    if (!Trimmed(field).empty()) empty = false;
  }
  void EndRecord() override { ended_ = true; }
  bool WantsMore() const override { return !ended_; }

 private:
  size_t row_number_;
  size_t fields_ = 0;
  bool ended_ = false;
};

platform::Unexpected<platform::Failure> Refuse(std::string reason) {
  return platform::Unexpected(platform::Failure{std::move(reason)});
}

platform::Unexpected<platform::Failure> SplitRefusal(const CsvSplit& split, size_t records_before) {
  const std::string row = "row " + std::to_string(records_before + split.record);
  if (split.error == CsvSplitError::kUnclosedQuote) {
    return Refuse(row +
                  ": a quoted cell is not closed (a cell that begins with a double quote "
                  "ends at the next one; a quote inside it is written twice)");
  }
  return Refuse(row +
                ": text follows the closing quote of a quoted cell (a quote inside a "
                "quoted cell is written twice)");
}

size_t Find(std::string_view text, size_t from, char c) {
  if (from >= text.size()) return text.size();
  const void* found = std::memchr(text.data() + from, c, text.size() - from);
  return found == nullptr ? text.size()
                          : static_cast<size_t>(static_cast<const char*>(found) - text.data());
}

// Counts the records from `at` to the end as the split would see them, keeping none. A line
// with no quote, no lone CR and no room for a field over the item bound is a record by itself,
// counted with memchr; any other record goes through the split.
platform::Result<void> CountRest(std::string_view text, size_t at, char delimiter,
                                 Collector& collector) {
  size_t quote = Find(text, at, '"');
  size_t cr = Find(text, at, '\r');
  while (at < text.size()) {
    const size_t line_end = Find(text, at, '\n');
    if (quote < at) quote = Find(text, at, '"');
    if (cr < at) cr = Find(text, at, '\r');
    const bool crlf_only = cr >= line_end || (cr + 1 == line_end && line_end < text.size());
    if (quote < line_end || !crlf_only || line_end - at > kMaxItemBytes) {
      OneRecord one(collector.records_seen + 1);
      const CsvSplit split = SplitCsv(text.substr(at), delimiter, one);
      if (split.error != CsvSplitError::kNone) return SplitRefusal(split, collector.records_seen);
      if (!one.too_long.empty() && collector.too_long.empty()) collector.too_long = one.too_long;
      ++collector.records_seen;
      if (!one.empty) ++collector.non_empty;
      at += split.end;
      continue;
    }
    bool empty = true;
    for (size_t i = at; i < line_end && empty; ++i) {
      const char c = text[i];
      empty = c == ' ' || c == '\t' || c == '\r' || c == delimiter;
    }
    ++collector.records_seen;
    if (!empty) ++collector.non_empty;
    at = line_end + 1;
  }
  return {};
}

SheetCell CellOf(std::string field, char delimiter) {
  SheetCell cell;
  std::string value(Trimmed(field));
  if (delimiter != ',') std::replace(value.begin(), value.end(), ',', '.');
  if (!value.empty()) {
    const bool number = IsPlainNumber(value);
    cell.kind = number ? SheetCellKind::kNumber : SheetCellKind::kText;
    if (number) cell.number = std::strtod(value.c_str(), nullptr);
  }
  cell.text = std::move(field);
  return cell;
}

size_t FieldsToKeep(const BlockChoice& block) {
  if (block.columns.empty()) return kKeptFields;
  size_t fields = kKeptFields;
  for (const BlockItem& item : block.columns) {
    if (item.IsLabel()) return kKeptFieldsForLabels;
    fields = std::max(fields, CappedNumber(*item.last, kKeptFieldsForLabels - 1) + 1);
  }
  return fields;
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

platform::Result<CsvSheet> ReadCsvSheet(std::string_view bytes, const BlockChoice& block) {
  // The byte-order mark goes first: decoded in another character set it would be three letters.
  bytes = WithoutByteOrderMark(bytes);
  // Read in UTF-8; a file that already is (most are, or plain ASCII) is not copied.
  const platform::TextEncoding encoding =
      platform::FileTextEncoding(bytes, platform::TextEncoding::kCp1252);
  std::string decoded;
  if (encoding != platform::TextEncoding::kUtf8 || !platform::IsValidUtf8(bytes)) {
    decoded = platform::DecodeToUtf8(bytes, encoding);
    bytes = decoded;
  }
  const char delimiter = CsvDelimiter(bytes);

  Collector collector(block, FieldsToKeep(block));
  const CsvSplit split = SplitCsv(bytes, delimiter, collector);
  if (split.error != CsvSplitError::kNone) return SplitRefusal(split, 0);
  if (split.end < bytes.size()) {
    if (auto counted = CountRest(bytes, split.end, delimiter, collector); !counted) {
      return platform::Unexpected(counted.error());
    }
  }
  if (!collector.too_long.empty()) {
    return Refuse(collector.too_long + ": the cell is longer than " +
                  std::to_string(kMaxItemBytes) + " characters");
  }

  CsvSheet result;
  size_t widest = 0;
  for (const Collector::Record& record : collector.kept) {
    widest = std::max(widest, record.fields.size());
  }
  result.sheet.Resize(static_cast<int>(collector.kept.size()), static_cast<int>(widest));
  result.kept.total = collector.non_empty;
  for (size_t r = 0; r < collector.kept.size(); ++r) {
    Collector::Record& record = collector.kept[r];
    for (size_t c = 0; c < record.fields.size(); ++c) {
      SheetCell& cell = result.sheet.Put(static_cast<int>(r), static_cast<int>(c));
      cell = CellOf(std::move(record.fields[c]), delimiter);
      const std::vector<size_t>& quoted = collector.first_row_quoted;
      if (r == 0 && cell.kind == SheetCellKind::kNumber &&
          std::find(quoted.begin(), quoted.end(), c) != quoted.end()) {
        cell.kind = SheetCellKind::kText;
      }
    }
    result.kept.rows.push_back(record.row);
  }
  return result;
}

TableRead CsvTableRead(std::string_view bytes, const LayoutOptions& options) {
  platform::Result<CsvSheet> csv = ReadCsvSheet(bytes, options.block);
  if (!csv) {
    TableRead read;
    read.reason = csv.error().why;
    return read;
  }
  return LayOutSheet(csv->sheet, csv->kept, options);
}

platform::Result<CsvTable> ReadCsvTable(std::string_view bytes) {
  TableRead read = CsvTableRead(bytes);
  if (!read.accepted()) return Refuse(std::move(read.reason));
  CsvTable table;
  table.rows = read.rows.value_or(0);
  table.columns = read.columns.value_or(0);
  table.grid = std::move(read.grid);
  table.notes = std::move(read.notes);
  return table;
}

}  // namespace veldrix::table
