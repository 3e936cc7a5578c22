// MOVEBLK: moves a block of cells, as the list views scroll.
#include "console/boxes.h"

namespace veldrix::console {

void MOVEBLK(Console& console, int page, int top, int left, int width, int height, int direction,
             int count, int fill_character, int fill_attribute) {
  if (page < 0 || page > 3 || width <= 0 || height <= 0) return;
  constexpr long kPageCells = 2000;
  long delta;
  switch (direction) {
    case 2:
      delta = 80L * count;
      break;
    case 3:
      delta = count;
      break;
    case 4:
      delta = -static_cast<long>(count);
      break;
    default:
      delta = -80L * count;
      break;
  }
  uint8_t* base = &console.cells[static_cast<size_t>(page) * kPageBytes];
  const bool rows_from_bottom = direction == 2;
  const bool cells_from_right = direction == 3;
  for (int i = 0; i < height; ++i) {
    int row = rows_from_bottom ? top + height - 1 - i : top + i;
    for (int j = 0; j < width; ++j) {
      int column = cells_from_right ? left + width - 1 - j : left + j;
      long src = static_cast<long>(row - 1) * 80 + (column - 1);
      long dst = src + delta;
      if (src < 0 || src >= kPageCells || dst < 0 || dst >= kPageCells) break;
      base[dst * 2] = base[src * 2];
      base[dst * 2 + 1] = base[src * 2 + 1];
      base[src * 2] = static_cast<uint8_t>(fill_character);
      base[src * 2 + 1] = static_cast<uint8_t>(fill_attribute);
    }
  }
}

}  // namespace veldrix::console
