#include "table/cell_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "platform/failure/escaped_text.h"
#include "table/active_table.h"
#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

// A note names this many cells and counts the rest: one line, not a listing.
constexpr size_t kNamedCells = 4;

}  // namespace

std::string ColumnLetters(int column_index) {
  std::string name;
  // Letters have no zero digit, so n counts from 1 and each step takes 1 off before dividing:
  // index 27 gives n = 28, then B, then n = 1 and A, hence AB.
  int n = column_index + 1;
  while (n > 0) {
    name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return name;
}

std::string SpreadsheetCellName(int row_number, int column_index) {
  return "row " + std::to_string(row_number) + ", column " + ColumnLetters(column_index);
}

std::string QuotedForMessage(std::string_view text) {
  constexpr size_t kShown = 40;
  std::string quoted = "\"";
  size_t shown = 0;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // Counted and cut in characters, never inside the bytes of a UTF-8 sequence.
    const bool starts_character = (byte & 0xC0u) != 0x80u;
    if (starts_character && shown == kShown) {
      quoted += "...";
      break;
    }
    if (starts_character) ++shown;
    if (byte < 0x20 || byte == 0x7F) {
      quoted += platform::EscapedText(std::string_view(&ch, 1), platform::TextBytes::kCp437);
    } else {
      quoted += ch;
    }
  }
  return quoted + "\"";
}

void ReplacedCharacters::Add(const std::string& cell_name,
                             const platform::Cp437Conversion& converted) {
  if (!converted.replaced) return;
  ++count_;
  if (cells_.size() < kNamedCells) {
    cells_.push_back(cell_name + " " + QuotedForMessage(converted.original) + " as " +
                     QuotedForMessage(platform::Cp437NameToUtf8(converted.text)));
  }
}

std::optional<std::string> ReplacedCharacters::Note() const {
  if (count_ == 0) return std::nullopt;
  std::string note = "characters with no code page 437 form were replaced: ";
  for (size_t i = 0; i < cells_.size(); ++i) note += (i == 0 ? "" : "; ") + cells_[i];
  // Six replaced cells give four named ones and "; and 2 more cells".
  if (count_ > cells_.size()) {
    note += "; and " + std::to_string(count_ - cells_.size()) + " more cell" +
            (count_ - cells_.size() == 1 ? "" : "s");
  }
  return note;
}

void ConvertCellsToCp437(TableGrid& grid, const CellNamer& name, std::vector<std::string>& notes,
                         platform::TextEncoding encoding) {
  ReplacedCharacters replaced;
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      std::string& cell = grid.Cell(r, c);
      platform::Cp437Conversion converted = platform::ConvertToCp437(cell, encoding);
      replaced.Add(name(r, c), converted);
      cell = std::move(converted.text);
    }
  }
  if (auto note = replaced.Note()) notes.push_back(std::move(*note));
}

std::optional<std::string> UnchartableValue(const TableGrid& grid, const CellNamer& name) {
  for (int r = 1; r <= grid.rows(); ++r) {
    for (int c = 1; c <= grid.columns(); ++c) {
      const std::string& cell = grid.Cell(r, c);
      const double value = std::fabs(NumericValue(cell));
      // NumericValue turns an overflow such as 1e309 into DBL_MAX, so this test has to come first;
      // the next one would also match and give the other reason.
      if (value >= DBL_MAX) {
        return name(r, c) + ": " + QuotedForMessage(cell) + " is too large to be a number";
      }
      if (value > kMaxChartValue) {
        return name(r, c) + ": " + QuotedForMessage(cell) +
               " is beyond what a chart can draw (at most 2147483647)";
      }
    }
  }
  return std::nullopt;
}

}  // namespace veldrix::table
