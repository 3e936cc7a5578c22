#include "platform/picture/cell_kinds.h"

namespace veldrix::platform {

CellGlyph CellAt(const LinearBitmap& rows, int row, int column) {
  CellGlyph glyph{};
  for (int line = 0; line < 8; ++line) {
    glyph[static_cast<size_t>(line)] =
        rows[static_cast<size_t>((row * 8 + line) * kPictureRowBytes + column)];
  }
  return glyph;
}

}  // namespace veldrix::platform
