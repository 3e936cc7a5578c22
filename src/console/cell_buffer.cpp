#include "console/cell_buffer.h"

#include <cstddef>

namespace veldrix::console {

uint8_t* CellAt(CellBuffer& cells, int page, int row, int column) {
  long offset = static_cast<long>(row - 1) * 160 + static_cast<long>(column - 1) * 2 +
                static_cast<long>(page) * kPageBytes;
  if (page < 0 || page >= kPages || offset < 0 || offset + 1 >= kCellBufferBytes) return nullptr;
  return &cells[static_cast<size_t>(offset)];
}

const uint8_t* CellAt(const CellBuffer& cells, int page, int row, int column) {
  return CellAt(const_cast<CellBuffer&>(cells), page, row, column);
}

}  // namespace veldrix::console
