/*
 * Keeps the cells in one flat vector with a fixed row width; the bounds only decide which indices
 * reach it.
 */
#include "table/table_grid.h"

#include <algorithm>

namespace veldrix::table {

// capacity_ is declared before cells_, so it is set when the vector is sized.
TableGrid::TableGrid(int rows, int columns)
    : capacity_(std::max({MaxTableSize, rows, columns})),
      cells_(static_cast<size_t>((capacity_ + 1) * (capacity_ + 1))) {
  rows_ = std::clamp(rows, 0, capacity_);
  columns_ = std::clamp(columns, 0, capacity_);
}

void TableGrid::Replace(int rows, int columns) {
  Clear();
  rows_ = std::clamp(rows, 0, capacity_);
  columns_ = std::clamp(columns, 0, capacity_);
}

void TableGrid::Clear() {
  for (std::string& cell : cells_) cell.clear();
}

std::string& TableGrid::Cell(int row, int column) {
  if (!Contains(row, column)) {
    // Emptied each time, so text written through one stray index does not show at the next.
    scratch_.clear();
    return scratch_;
  }
  // With capacity 12, cell (2, 3) is at 2 * 13 + 3 = 29.
  return cells_[static_cast<size_t>(row * (capacity_ + 1) + column)];
}

const std::string& TableGrid::Cell(int row, int column) const {
  static const std::string kEmpty;
  if (!Contains(row, column)) return kEmpty;
  return cells_[static_cast<size_t>(row * (capacity_ + 1) + column)];
}

bool TableGrid::operator==(const TableGrid& other) const {
  if (rows_ != other.rows_ || columns_ != other.columns_) return false;
  for (int r = 0; r <= rows_; ++r) {
    for (int c = 0; c <= columns_; ++c) {
      if (Cell(r, c) != other.Cell(r, c)) return false;
    }
  }
  return true;
}

}  // namespace veldrix::table
