// MoveBlock (MOVEBLK): moves a block of cells, as the list views scroll.
#include "console/boxes.h"

namespace veldrix::console {

// Cells move one at a time by a linear offset into page 0, and each source cell is filled straight
// after it is copied. Moving rows 5-7 up by 1 puts row 5 in row 4, later rows overwrite the fill
// left before them, and only row 7 stays filled. A count of 0 copies each cell onto itself and
// then fills the whole block.
void MoveBlock(Console& console, Rect block, MoveDirection direction, int count, Cell fill) {
  const int width = block.right - block.left + 1;
  const int height = block.bottom - block.top + 1;
  if (width <= 0 || height <= 0) return;
  constexpr long kPageCells = 2000;
  long delta = 0;
  switch (direction) {
    case MoveDirection::kUp:
      delta = -80L * count;
      break;
    case MoveDirection::kDown:
      delta = 80L * count;
      break;
    case MoveDirection::kRight:
      delta = count;
      break;
    case MoveDirection::kLeft:
      delta = -static_cast<long>(count);
      break;
  }
  uint8_t* base = console.CellAt(0, 1, 1);
  // Down starts at the bottom row and right at the right column, so an overlapping destination has
  // already been read before it is overwritten.
  const bool rows_from_bottom = direction == MoveDirection::kDown;
  const bool cells_from_right = direction == MoveDirection::kRight;
  const uint8_t fill_attribute = fill.attribute.Byte();
  for (int i = 0; i < height; ++i) {
    const int row = rows_from_bottom ? block.bottom - i : block.top + i;
    for (int j = 0; j < width; ++j) {
      const int column = cells_from_right ? block.right - j : block.left + j;
      const long src = static_cast<long>(row - 1) * 80 + (column - 1);
      const long dst = src + delta;
      if (src < 0 || src >= kPageCells || dst < 0 || dst >= kPageCells) break;
      base[dst * 2] = base[src * 2];
      base[dst * 2 + 1] = base[src * 2 + 1];
      base[src * 2] = fill.glyph;
      base[src * 2 + 1] = fill_attribute;
    }
  }
}

}  // namespace veldrix::console
