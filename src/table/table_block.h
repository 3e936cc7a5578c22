// A rectangular block of the active table's cells.
#pragma once

namespace veldrix::table {

// Top row, left column, bottom row, right column, in table indices. The right column may be
// one less than the left one: an empty block.
struct TableBlock {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const TableBlock&) const = default;
};

}  // namespace veldrix::table
