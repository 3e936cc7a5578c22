#include "table/dif_sheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table/numeric_value.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// As for a SYLK file without bounds: past this many cells no table is picked from the sheet.
constexpr size_t kMaxSheetCells = size_t{1} << 18;

// The line at `at` without its line end (CR, LF or CR LF), `at` moved past it; nothing at the
// end of the bytes.
std::optional<std::string_view> NextLine(std::string_view bytes, size_t& at) {
  if (at >= bytes.size()) return std::nullopt;
  size_t end = at;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
  const std::string_view line = bytes.substr(at, end - at);
  at = end + 1;
  if (end < bytes.size() && bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
  return line;
}

// A string value line: its quotes off, a doubled quote inside it one quote.
std::string StringValue(std::string_view line) {
  line = Trimmed(line);
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  std::string text;
  for (size_t i = 0; i < line.size(); ++i) {
    text += line[i];
    if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') ++i;
  }
  return text;
}

SheetCell CellOf(std::string_view type, std::string_view value, platform::TextEncoding encoding) {
  SheetCell cell;
  if (type.starts_with("1,")) {
    cell.text = platform::DecodeToUtf8(StringValue(value), encoding);
    if (!cell.text.empty()) cell.kind = SheetCellKind::kText;
    return cell;
  }
  const size_t comma = type.find(',');
  const std::string_view number =
      Trimmed(comma == std::string_view::npos ? std::string_view() : type.substr(comma + 1));
  const std::string_view indicator = Trimmed(value);
  if (indicator == "TRUE" || indicator == "FALSE") {
    cell.kind = SheetCellKind::kBoolean;
    cell.text = std::string(indicator);
    cell.number = indicator == "TRUE" ? 1 : 0;
  } else if (indicator == "V") {
    cell.kind = SheetCellKind::kNumber;
    cell.text = std::string(number);
    cell.number = NumericValue(cell.text);
  } else if (!indicator.empty()) {
    cell.kind = SheetCellKind::kText;  // NA, ERROR: no value
    cell.text = std::string(indicator);
  }
  return cell;
}

}  // namespace

platform::Result<Sheet> ReadDifSheet(std::string_view bytes, platform::TextEncoding encoding) {
  bytes = bytes.substr(0, bytes.find('\x1A'));  // Ctrl+Z ends the file
  size_t at = 0;
  std::vector<std::vector<SheetCell>> rows;
  size_t cells = 0;
  bool in_data = false;
  for (std::optional<std::string_view> type = NextLine(bytes, at); type;
       type = NextLine(bytes, at)) {
    const std::string_view trimmed = Trimmed(*type);
    if (!in_data) {
      // The header's entries are groups of three lines; the data begins at the first BOT.
      if (trimmed != "-1,0") continue;
      size_t peek = at;
      const std::optional<std::string_view> next = NextLine(bytes, peek);
      if (!next || Trimmed(*next) != "BOT") continue;
      in_data = true;
    }
    const std::optional<std::string_view> value = NextLine(bytes, at);
    if (!value) break;
    if (trimmed.starts_with("-1")) {
      const std::string_view word = Trimmed(*value);
      if (word == "EOD") break;
      if (word == "BOT") {
        if (rows.size() == kMaxSheetCells) {
          return platform::Unexpected(platform::Failure{"the file holds more than " +
                                                        std::to_string(kMaxSheetCells) + " rows"});
        }
        rows.emplace_back();
      }
      continue;
    }
    if (rows.empty()) continue;
    if (++cells > kMaxSheetCells) {
      return platform::Unexpected(platform::Failure{"the file holds more than " +
                                                    std::to_string(kMaxSheetCells) + " values"});
    }
    rows.back().push_back(CellOf(trimmed, *value, encoding));
  }
  size_t columns = 0;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  if (static_cast<uint64_t>(rows.size()) * columns > kMaxSheetCells) {
    return platform::Unexpected(platform::Failure{
        "the file's " + std::to_string(rows.size()) + " rows and " + std::to_string(columns) +
        " columns are more than a sheet of " + std::to_string(kMaxSheetCells) + " cells"});
  }
  Sheet sheet(static_cast<int>(rows.size()), static_cast<int>(columns));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      sheet.Put(static_cast<int>(r), static_cast<int>(c)) = std::move(rows[r][c]);
    }
  }
  return sheet;
}

bool FirstRowHoldsLabels(const Sheet& sheet) {
  for (int c = 1; c < sheet.columns(); ++c) {
    if (sheet.At(0, c).kind == SheetCellKind::kText) return true;
  }
  return false;
}

}  // namespace veldrix::table
