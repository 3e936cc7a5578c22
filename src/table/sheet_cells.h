// The cells a spreadsheet reader finds, gathered where the file places them and made into the
// sheet's used area at the end. Only cells that hold something are kept, so rows and columns a
// file repeats or skips cost nothing; the sheet bounds (table/table_bounds.h) are kept as the
// cells come, before any is stored beyond them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/failure/result.h"
#include "table/sheet.h"

namespace veldrix::table {

class SheetCells {
 public:
  // Whether a block of cells whose last one stands at (last_row, last_column), 0-based, keeps
  // the bounds together with the cells put so far; why not, when it does not.
  platform::Result<void> CheckArea(int64_t last_row, int64_t last_column) const;

  // Puts a cell at (row, column), 0-based. An empty cell, or a text cell with no text, is not
  // kept: it is no part of the used area. A later cell at the same place replaces the earlier.
  platform::Result<void> Put(int64_t row, int64_t column, SheetCell cell);

  // The used area: the rows and columns up to the last that holds a kept cell.
  Sheet TakeSheet() &&;

  size_t size() const { return cells_.size(); }

 private:
  struct Placed {
    int row;
    int column;
    SheetCell cell;
  };
  std::vector<Placed> cells_;
  int rows_ = 0;
  int columns_ = 0;
  size_t text_bytes_ = 0;
};

}  // namespace veldrix::table
