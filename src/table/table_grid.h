// The one grid of text cells, for the active table and the keyboard table alike.
//
// Indices run 0..rows() by 0..columns(), first index the row. Storage is fixed when the grid is
// made, so that no index can leave it; the bounds say which part is the table. A stray index
// reaches a scratch cell (empty when read), never memory outside the grid.
#pragma once

#include <string>
#include <vector>

namespace veldrix::table {

inline constexpr int MaxTableSize = 12;

class TableGrid {
 public:
  // Bounds rows x columns; storage for at least MaxTableSize x MaxTableSize, so that any table
  // fits after Replace.
  explicit TableGrid(int rows = 0, int columns = 0);

  // Discards the old grid and provides empty cells for rows 0..rows, columns 0..columns.
  // Counts outside the storage are clamped (the callers check them first).
  void Replace(int rows, int columns);
  // Empties every cell; the bounds stay.
  void Clear();

  // Highest row and column index of the current grid.
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool Contains(int row, int column) const {
    return row >= 0 && row <= rows_ && column >= 0 && column <= columns_;
  }

  std::string& Cell(int row, int column);
  const std::string& Cell(int row, int column) const;

  // Same bounds and the same text in every cell within them.
  bool operator==(const TableGrid& other) const;

 private:
  int capacity_;  // highest index the storage has, in both directions
  std::vector<std::string> cells_;
  int rows_ = 0;
  int columns_ = 0;
  std::string scratch_;
};

}  // namespace veldrix::table
