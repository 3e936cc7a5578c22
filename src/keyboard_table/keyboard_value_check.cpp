#include "keyboard_table/keyboard_value_check.h"

#include <cmath>

#include "keyboard_table/keyboard_table_state.h"
#include "table/numeric_value.h"
#include "table/table_bounds.h"

namespace veldrix::keyboard_table {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool HasDecimalComma(const std::string& text) {
  std::string s;
  for (const char c : text) {
    if (c != ' ' && c != '\t') s.push_back(c);
  }
  size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  bool digits = false;
  for (; pos < s.size() && (IsDigit(s[pos]) || s[pos] == '.'); ++pos) digits |= IsDigit(s[pos]);
  return digits && pos + 1 < s.size() && s[pos] == ',' && IsDigit(s[pos + 1]);
}

std::optional<ValueRefusal> KeyboardValueProblem(const table::TableGrid& kt) {
  // The block the check will copy: up to the last row label and the last column label.
  int last_row = 1;
  int last_column = 1;
  for (int i = 1; i <= kKeyboardTableSize; ++i) {
    if (!kt.Cell(i, 1).empty()) last_row = i;
    if (!kt.Cell(1, i).empty()) last_column = i;
  }
  for (int i = 2; i <= last_row; ++i) {
    for (int j = 2; j <= last_column; ++j) {
      const std::string& cell = kt.Cell(i, j);
      if (cell.empty()) continue;
      if (HasDecimalComma(cell)) return ValueRefusal{i, j, ValueFault::kDecimalComma};
      // Not-a-number never comes from NumericValue; infinity compares above the bound.
      if (std::fabs(table::NumericValue(cell)) > table::kMaxChartValue)
        return ValueRefusal{i, j, ValueFault::kBeyondCharts};
    }
  }
  return std::nullopt;
}

}  // namespace veldrix::keyboard_table
