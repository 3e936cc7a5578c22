/*
 * Bounds-checked access to a grid whose cells are cleared and reused when a new table replaces the
 * old one, with comparison limited to the cells inside the bounds.
 */
#include "table/active_table.h"

#include <algorithm>

namespace veldrix::table {

void TableGrid::Replace(int rows, int columns) {
  for (auto& row : cells_) {
    for (auto& cell : row) cell.clear();
  }
  rows_ = std::clamp(rows, 0, MaxTableSize);
  columns_ = std::clamp(columns, 0, MaxTableSize);
}

std::string& TableGrid::Cell(int row, int column) {
  if (!Contains(row, column)) {
    // Writes outside the bounds land in this shared string, so they never reach the table; the
    // next such call empties it again.
    scratch_.clear();
    return scratch_;
  }
  return cells_[row][column];
}

const std::string& TableGrid::Cell(int row, int column) const {
  static const std::string kEmpty;
  if (!Contains(row, column)) return kEmpty;
  return cells_[row][column];
}

bool TableGrid::operator==(const TableGrid& other) const {
  if (rows_ != other.rows_ || columns_ != other.columns_) return false;
  for (int r = 0; r <= rows_; ++r) {
    for (int c = 0; c <= columns_; ++c) {
      if (cells_[r][c] != other.cells_[r][c]) return false;
    }
  }
  return true;
}

}  // namespace veldrix::table
