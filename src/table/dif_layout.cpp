#include "table/dif_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "table/cell_text.h"
#include "table/numeric_value.h"
#include "table/table_grid.h"

namespace veldrix::table {

namespace {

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

long CountAfterComma(std::string_view line) {
  const size_t comma = line.find(',');
  return RoundToInt32(
      NumericValue(comma == std::string_view::npos ? line : line.substr(comma + 1)));
}

struct Tuple {
  long values = 0;
  bool first_is_text = false;
  bool first_quoted = false;          // the first value's line begins with a double quote
  bool text_after_first = false;      // a value after the first that is not empty
  int first_number_after_first = -1;  // index of the first number after the first value
};

std::string Plural(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string DifLayoutProblem(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));  // Ctrl+Z ends the file
  size_t at = 0;
  NextLine(bytes, at);  // TABLE
  std::optional<std::string_view> line = NextLine(bytes, at);
  std::optional<std::string_view> next = NextLine(bytes, at);
  std::optional<long> vectors;
  std::optional<long> tuples_said;
  // Header entries up to the data: each a name line and a count line (and a value line).
  for (; line && next; line = next, next = NextLine(bytes, at)) {
    if (*line == "-1,0" && *next == "BOT") break;
    if (line->empty() && next->empty()) {
      // A run of empty lines names nothing: one scan past it, not a line each.
      while (at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n')) ++at;
      continue;
    }
    if (line->starts_with("VECTORS")) vectors = CountAfterComma(*next);
    if (line->starts_with("TUPLES")) tuples_said = CountAfterComma(*next);
  }
  if (!vectors) return "the header has no VECTORS entry (the number of columns)";
  if (!tuples_said) return "the header has no TUPLES entry (the number of rows)";

  // The data: pairs of a type line and a value line. The first few rows are kept; of the rest
  // only what the checks below need is counted.
  constexpr size_t kKept = MaxTableSize + 3;
  std::vector<Tuple> tuples;
  Tuple current;
  size_t row_count = 0;
  size_t first_misfit = 0;  // 1-based row whose count of values is not VECTORS; 0 for none
  long misfit_values = 0;
  bool all_alike = true;
  long first_values = -1;
  const auto end_row = [&] {
    if (row_count == 0) return;
    if (first_values < 0) first_values = current.values;
    all_alike = all_alike && current.values == first_values;
    if (first_misfit == 0 && current.values != *vectors) {
      first_misfit = row_count;
      misfit_values = current.values;
    }
    if (tuples.size() < kKept) tuples.push_back(current);
  };
  for (; line && next; line = NextLine(bytes, at), next = NextLine(bytes, at)) {
    const std::string_view type = *line;
    const std::string_view value = *next;
    if (type.starts_with("-1")) {
      if (value == "EOD") break;
      if (value == "BOT") {
        end_row();
        ++row_count;
        current = Tuple{};
      }
      continue;
    }
    if (row_count == 0) continue;
    const bool text = type.starts_with("1,");
    if (current.values == 0) {
      current.first_is_text = text;
      current.first_quoted = value.starts_with("\"");
    } else if (!text) {
      if (current.first_number_after_first < 0)
        current.first_number_after_first = static_cast<int>(current.values);
    } else if (value != "\"\"" && !value.empty()) {
      current.text_after_first = true;
    }
    ++current.values;
  }
  end_row();
  if (tuples.empty()) return "the file holds no rows (no BOT tuple after the header)";

  const Tuple& title = tuples.front();
  if (!title.first_is_text || !title.first_quoted)
    return "the first row must begin with the title, a quoted text";
  if (title.text_after_first || title.first_number_after_first >= 0)
    return "the first row must hold only the title; the column labels go in the second row";

  if (first_misfit != 0) {
    return "VECTORS says " + Plural(*vectors, "column", "columns") + " but " +
           (all_alike ? "the rows hold " + std::to_string(misfit_values)
                      : "row " + std::to_string(first_misfit) + " holds " +
                            std::to_string(misfit_values));
  }
  if (static_cast<long>(row_count) != *tuples_said) {
    return "TUPLES says " + Plural(*tuples_said, "row", "rows") + " but the file holds " +
           std::to_string(row_count);
  }
  if (*vectors < 2 || *vectors > MaxTableSize + 1) {
    return "VECTORS says " + Plural(*vectors, "column", "columns") +
           ": a table holds 2 to 13 (the row labels and 1 to 12 columns of values)";
  }
  if (*tuples_said < 3 || *tuples_said > MaxTableSize + 2) {
    return "TUPLES says " + Plural(*tuples_said, "row", "rows") +
           ": a table holds 3 to 14 (the title, the column labels and 1 to 12 rows of values)";
  }
  if (tuples.size() > 1 && tuples[1].first_number_after_first >= 0) {
    return "row 2 must hold the column labels as texts: column " +
           ColumnLetters(tuples[1].first_number_after_first) + " holds a number";
  }
  for (size_t i = 2; i < tuples.size(); ++i) {
    if (!tuples[i].first_is_text || !tuples[i].first_quoted)
      return "row " + std::to_string(i + 1) + " must begin with its label, a quoted text";
  }
  return {};
}

}  // namespace veldrix::table
