// The keyboard table, its title and the grid editor's position, kept for the whole run.
//
// The keyboard table is a 13 x 13 grid of text cells indexed 1..13 by 1..13 (row first): row 1
// holds the column labels, column 1 ("A") the row labels, (1, 1) the corner marker the grid
// editor writes, and (2..13, 2..13) the data values as text. Storage also has a row 0 and a
// column 0, which are never used.
#pragma once

#include <string>
#include <vector>

namespace veldrix::keyboard_table {

inline constexpr int kKeyboardTableSize = 13;

// A grid of text cells with indices 0..last_row by 0..last_column. A stray index reaches a
// scratch cell instead of memory outside the grid.
class TextGrid {
 public:
  TextGrid(int last_row, int last_column)
      : last_row_(last_row),
        last_column_(last_column),
        cells_(static_cast<size_t>((last_row + 1) * (last_column + 1))) {}

  int last_row() const { return last_row_; }
  int last_column() const { return last_column_; }
  bool Contains(int row, int column) const {
    return row >= 0 && row <= last_row_ && column >= 0 && column <= last_column_;
  }
  std::string& Cell(int row, int column) {
    if (!Contains(row, column)) {
      scratch_.clear();
      return scratch_;
    }
    return cells_[static_cast<size_t>(row * (last_column_ + 1) + column)];
  }
  const std::string& Cell(int row, int column) const {
    return const_cast<TextGrid*>(this)->Cell(row, column);
  }
  void Clear() {
    for (std::string& cell : cells_) cell.clear();
  }
  bool operator==(const TextGrid& other) const {
    return last_row_ == other.last_row_ && last_column_ == other.last_column_ &&
           cells_ == other.cells_;
  }

 private:
  int last_row_;
  int last_column_;
  std::vector<std::string> cells_;
  mutable std::string scratch_;
};

// Where the grid editor stands; it reopens there. All zero or empty at start-up and never reset.
struct GridPosition {
  int FirstShownRow = 0;  // row index in the window's top line
  int CurrentRow = 0;
  int CurrentColumn = 0;
  int FieldCursor = 0;  // cursor inside the current cell's field
  std::string LastKey;  // the key that ended the last field edit (Esc once the editor returned)
  int FirstShownCharacter = 0;  // virtual-line character at the window's left edge
};

struct KeyboardTableState {
  TextGrid KeyboardTable{kKeyboardTableSize, kKeyboardTableSize};
  std::string KeyboardTitle;
  keyboard_table::GridPosition GridPosition;
};

}  // namespace veldrix::keyboard_table
