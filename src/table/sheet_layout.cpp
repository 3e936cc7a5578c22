#include "table/sheet_layout.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "platform/codepage/utf8_to_cp437.h"
#include "platform/failure/result.h"
#include "table/cell_text.h"
#include "table/table_bounds.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// A cell named in a note: this many, then a count of the rest.
constexpr size_t kNamedCells = 4;

using Refusal = platform::Unexpected<platform::Failure>;

Refusal Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

bool IsBlank(const SheetCell& cell) {
  return Trimmed(cell.text).empty();
}

size_t RowWidth(const Sheet& sheet, int row) {
  for (int c = sheet.columns(); c > 0; --c) {
    if (!IsBlank(sheet.At(row, c - 1))) return static_cast<size_t>(c);
  }
  return 0;
}

// The rows of a whole sheet that are not empty, as a reader that kept part of one gives them.
KeptRows EveryRow(const Sheet& sheet) {
  KeptRows kept;
  for (int r = 0; r < sheet.rows(); ++r) {
    const size_t width = RowWidth(sheet, r);
    kept.rows.push_back({r + 1, kept.total, width});
    if (width > 0) ++kept.total;
  }
  return kept;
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

std::string TooLongMessage(const std::string& cell_name) {
  return cell_name + ": the cell is longer than " + std::to_string(kMaxItemBytes) + " characters";
}

// A value cell as the table holds it (the number as written, a decimal comma as a point), or
// why it is no value.
platform::Result<std::string> ValueText(const SheetCell& cell, const std::string& cell_name) {
  if (IsBlank(cell)) return std::string();
  switch (cell.kind) {
    case SheetCellKind::kNumber: {
      std::string value(Trimmed(cell.text));
      std::replace(value.begin(), value.end(), ',', '.');
      return value;
    }
    case SheetCellKind::kDate: {
      char number[32];
      std::snprintf(number, sizeof number, "%.15g", cell.number);
      return std::string(number);
    }
    case SheetCellKind::kBoolean:
      // As the spreadsheet counts it: TRUE 1, FALSE 0 (a column of ticks charts as a count).
      return std::string(cell.number != 0.0 ? "1" : "0");
    case SheetCellKind::kEmpty:
    case SheetCellKind::kText:
      break;
  }
  return Refuse(cell_name + ": " + QuotedForMessage(cell.text) + " is not a number");
}

// Every value cell of the row that holds anything is a number, and one does.
bool ValuesAreNumbers(const Sheet& sheet, int row, size_t width) {
  bool any = false;
  for (size_t c = 1; c < width; ++c) {
    const SheetCell& cell = sheet.At(row, static_cast<int>(c));
    if (IsBlank(cell)) continue;
    if (cell.kind != SheetCellKind::kNumber) return false;
    any = true;
  }
  return any;
}

std::string TooLargeMessage(size_t rows, size_t columns, bool rows_over, bool columns_over) {
  const auto last_twelve = [](size_t count) {
    return std::to_string(count - MaxTableSize + 1) + "-" + std::to_string(count);
  };
  if (rows_over && columns_over) {
    return std::to_string(rows) + " rows and " + std::to_string(columns) +
           " columns of values; a table holds at most 12 of each: pick them with --rows and "
           "--columns (--rows 1-12 --columns 1-12)";
  }
  if (rows_over) {
    return std::to_string(rows) +
           " rows of values; a table holds at most 12: pick them with --rows (--rows 1-12 or "
           "--rows " +
           last_twelve(rows) + ")";
  }
  return std::to_string(columns) +
         " columns of values; a table holds at most 12: pick them with --columns (--columns "
         "1-12 or --columns " +
         last_twelve(columns) + ")";
}

// Picks from `count` rows or columns (numbered from 1) by the items, in their order. `label`
// gives the label of number n, or nothing when it is not at hand (a row the reader did not
// keep, which no label item can name); `what` is "row" or "column".
template <typename LabelOf>
platform::Result<std::vector<size_t>> Pick(const std::vector<BlockItem>& items, size_t count,
                                           std::string_view option, std::string_view what,
                                           LabelOf label) {
  const std::string named(what);
  std::vector<size_t> picked;
  const auto add = [&](size_t n) -> platform::Result<void> {
    if (std::find(picked.begin(), picked.end(), n) != picked.end()) {
      return Refuse(std::string(option) + " picks " + named + " " + std::to_string(n) + " twice");
    }
    if (picked.size() == static_cast<size_t>(MaxTableSize)) {
      return Refuse(std::string(option) + " picks more than 12 " + named +
                    "s; a table holds at most 12");
    }
    picked.push_back(n);
    return {};
  };
  for (const BlockItem& item : items) {
    const bool number_in_range = item.first && *item.first <= count && *item.last <= count;
    if (number_in_range) {
      for (size_t n = *item.first; n <= *item.last; ++n) {
        if (auto added = add(n); !added) return platform::Unexpected(added.error());
      }
      continue;
    }
    std::vector<size_t> exact;
    std::vector<size_t> starts;
    for (size_t n = 1; n <= count; ++n) {
      const std::optional<std::string> text = label(n);
      if (!text) continue;
      const std::string key = LabelKey(*text);
      if (!LabelMayMatch(key, item)) continue;
      starts.push_back(n);
      if (key == item.key) exact.push_back(n);
    }
    std::optional<size_t> chosen;
    if (exact.size() == 1) chosen = exact.front();
    if (exact.empty() && starts.size() == 1) chosen = starts.front();
    if (!chosen) {
      if (item.first && starts.empty()) {
        return Refuse(std::string(option) + ": " + item.text + " goes past the last " + named +
                      " of values (" + std::to_string(count) + ")");
      }
      if (starts.empty()) {
        return Refuse(std::string(option) + ": no " + named + " label begins with \"" + item.text +
                      "\"");
      }
      std::string list;
      for (size_t k = 0; k < starts.size() && k < kNamedCells; ++k) {
        list += (k ? ", " : "") + QuotedForMessage(*label(starts[k]));
      }
      if (starts.size() > kNamedCells) list += ", ...";
      return Refuse(std::string(option) + ": several " + named + " labels begin with \"" +
                    item.text + "\": " + list);
    }
    if (auto added = add(*chosen); !added) return platform::Unexpected(added.error());
  }
  return picked;
}

// Says which cells' line breaks became blanks, once per file.
class LineBreaks {
 public:
  void Add(const std::string& cell_name) {
    if (count_++ < kNamedCells) cells_ += (cells_.empty() ? "" : "; ") + cell_name;
  }
  std::optional<std::string> Note() const {
    if (count_ == 0) return std::nullopt;
    std::string note = "a line break in a cell became a blank (a label is one line): " + cells_;
    if (count_ > kNamedCells) note += "; and " + std::to_string(count_ - kNamedCells) + " more";
    return note;
  }

 private:
  std::string cells_;
  size_t count_ = 0;
};

platform::Result<TableRead> Lay(const Sheet& sheet, const KeptRows& kept,
                                const LayoutOptions& options) {
  const std::vector<KeptRows::Row>& rows = kept.rows;
  // The sheet's rows that are not empty, in order.
  std::vector<int> present;
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(sheet.rows()); ++i) {
    if (rows[i].width > 0) present.push_back(static_cast<int>(i));
  }
  if (kept.total == 0 || present.empty()) return Refuse("the file holds no table");
  const auto width_of = [&](int sheet_row) { return rows[static_cast<size_t>(sheet_row)].width; };

  // Which rows hold the title and the labels.
  const bool title_row = options.header != HeaderChoice::kNo && present.size() >= 2 &&
                         width_of(present[0]) == 1 && width_of(present[1]) >= 2 &&
                         !ValuesAreNumbers(sheet, present[1], width_of(present[1]));
  size_t header_rows = 1;
  if (options.header == HeaderChoice::kNo) {
    header_rows = 0;
  } else if (title_row) {
    header_rows = 2;
  } else if (options.header == HeaderChoice::kAuto &&
             ValuesAreNumbers(sheet, present[0], width_of(present[0]))) {
    header_rows = 0;
  }
  const int title_row_index = present[0];
  const int label_row = present[header_rows == 2 ? 1 : 0];

  const size_t data_rows = kept.total - std::min(kept.total, header_rows);
  if (data_rows == 0) {
    return Refuse(
        "no row of values: the first row holds the title and the column labels, "
        "the rows below it the values");
  }

  // The data rows the reader kept, by their number from 1.
  std::map<size_t, int> kept_data;
  for (size_t k = header_rows; k < present.size(); ++k) {
    kept_data[rows[static_cast<size_t>(present[k])].ordinal - header_rows + 1] = present[k];
  }
  std::vector<int> picked_rows;  // rows of the sheet
  if (options.block.rows.empty()) {
    for (const auto& [number, row] : kept_data) {
      if (picked_rows.size() > static_cast<size_t>(MaxTableSize)) break;
      picked_rows.push_back(row);
    }
  } else {
    const auto label = [&](size_t n) -> std::optional<std::string> {
      const auto found = kept_data.find(n);
      if (found == kept_data.end()) return std::nullopt;
      return sheet.At(found->second, 0).text;
    };
    platform::Result<std::vector<size_t>> numbers =
        Pick(options.block.rows, data_rows, "--rows", "row", label);
    if (!numbers) return platform::Unexpected(numbers.error());
    for (const size_t n : *numbers) {
      const auto found = kept_data.find(n);
      if (found == kept_data.end())
        return Refuse("--rows: row " + std::to_string(n) + " was not read");
      picked_rows.push_back(found->second);
    }
  }

  size_t width = 0;
  for (size_t k = 0; k < header_rows; ++k) width = std::max(width, width_of(present[k]));
  for (const int row : picked_rows) width = std::max(width, width_of(row));
  if (width <= 1) {
    return Refuse(
        "no column of values: the first column holds the row labels, the columns "
        "to its right the values");
  }
  const size_t data_columns = width - 1;
  const bool rows_over = options.block.rows.empty() && data_rows > MaxTableSize;
  const bool columns_over = options.block.columns.empty() && data_columns > MaxTableSize;
  if (rows_over || columns_over) {
    return Refuse(TooLargeMessage(data_rows, data_columns, rows_over, columns_over));
  }

  const auto column_label = [&](size_t n) -> std::string {
    if (header_rows == 0) return std::to_string(n);
    return sheet.At(label_row, static_cast<int>(n)).text;
  };
  std::vector<size_t> picked_columns;
  if (options.block.columns.empty()) {
    for (size_t n = 1; n <= data_columns; ++n) picked_columns.push_back(n);
  } else {
    platform::Result<std::vector<size_t>> numbers =
        Pick(options.block.columns, data_columns, "--columns", "column",
             [&](size_t n) -> std::optional<std::string> { return column_label(n); });
    if (!numbers) return platform::Unexpected(numbers.error());
    picked_columns = std::move(*numbers);
    for (const size_t n : picked_columns) {
      if (n >= static_cast<size_t>(sheet.columns())) {
        return Refuse("--columns: column " + ColumnLetters(static_cast<int>(n)) +
                      " is past the columns the program reads");
      }
    }
  }

  TableRead read;
  const int table_rows = static_cast<int>(picked_rows.size());
  const int table_columns = static_cast<int>(picked_columns.size());
  read.rows = static_cast<int16_t>(table_rows);
  read.columns = static_cast<int16_t>(table_columns);
  read.grid.Replace(table_rows, table_columns);
  ReplacedCharacters replaced;
  LineBreaks line_breaks;
  const auto name_of = [&](int sheet_row, size_t column) {
    return SpreadsheetCellName(rows[static_cast<size_t>(sheet_row)].number,
                               static_cast<int>(column));
  };
  // A label cell stored, or why it cannot be.
  const auto put_label = [&](int r, int c, int sheet_row, size_t column) -> platform::Result<void> {
    const std::string name = name_of(sheet_row, column);
    TextCell cell = ToTextCell(sheet.At(sheet_row, static_cast<int>(column)).text);
    if (!ItemFitsBound(cell.converted.text)) return Refuse(TooLongMessage(name));
    replaced.Add(name, cell.converted);
    if (cell.had_line_break) line_breaks.Add(name);
    read.grid.Cell(r, c) = std::move(cell.converted.text);
    return {};
  };

  for (int r = 0; r <= table_rows; ++r) {
    for (int c = 0; c <= table_columns; ++c) {
      if (r == 0 && c == 0) {
        if (header_rows == 0) {
          read.grid.Cell(0, 0) = platform::Utf8ToCp437(BaseName(options.file_name));
          continue;
        }
        if (auto put = put_label(0, 0, title_row_index, 0); !put) {
          return platform::Unexpected(put.error());
        }
        continue;
      }
      if (r == 0) {
        const size_t column = picked_columns[static_cast<size_t>(c - 1)];
        if (header_rows == 0) {
          read.grid.Cell(0, c) = std::to_string(column);
        } else if (auto put = put_label(0, c, label_row, column); !put) {
          return platform::Unexpected(put.error());
        }
        continue;
      }
      const int sheet_row = picked_rows[static_cast<size_t>(r - 1)];
      if (c == 0) {
        if (auto put = put_label(r, 0, sheet_row, 0); !put)
          return platform::Unexpected(put.error());
        continue;
      }
      const size_t column = picked_columns[static_cast<size_t>(c - 1)];
      const std::string name = name_of(sheet_row, column);
      platform::Result<std::string> value =
          ValueText(sheet.At(sheet_row, static_cast<int>(column)), name);
      if (!value) return platform::Unexpected(value.error());
      if (!ItemFitsBound(*value)) return Refuse(TooLongMessage(name));
      read.grid.Cell(r, c) = std::move(*value);
    }
  }
  const CellNamer name = [&](int r, int c) {
    return name_of(picked_rows[static_cast<size_t>(r - 1)],
                   picked_columns[static_cast<size_t>(c - 1)]);
  };
  if (auto why = UnchartableValue(read.grid, name)) return Refuse(std::move(*why));
  if (header_rows == 0 && options.header == HeaderChoice::kAuto) {
    read.notes.emplace_back(kRowOneIsData);
  }
  if (auto note = line_breaks.Note()) read.notes.push_back(std::move(*note));
  if (auto note = replaced.Note()) read.notes.push_back(std::move(*note));
  read.verdict = ReadVerdict::kAccepted;
  return read;
}

}  // namespace

TableRead LayOutSheet(const Sheet& sheet, const LayoutOptions& options) {
  return LayOutSheet(sheet, EveryRow(sheet), options);
}

TableRead LayOutSheet(const Sheet& sheet, const KeptRows& kept, const LayoutOptions& options) {
  platform::Result<TableRead> laid = Lay(sheet, kept, options);
  if (laid) return std::move(laid).value();
  TableRead read;
  read.reason = laid.error().why;
  return read;
}

}  // namespace veldrix::table
