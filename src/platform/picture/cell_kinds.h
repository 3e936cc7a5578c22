// What an 8x8 cell of a chart picture can be (picture_cells.h tells which each one is), and
// its eight rows (a CellGlyph of the seam's): the words the cells' classifier and the picture's
// text lookup share.
#pragma once

#include <array>
#include <cstdint>

#include "platform/picture/picture.h"

namespace veldrix::platform {

inline constexpr int kPictureCellRows = kGraphicsHeight / 8;    // 25
inline constexpr int kPictureCellColumns = kGraphicsWidth / 8;  // 80

enum class CellKind {
  kPicture,      // lines and shapes: drawn as symbols
  kText,         // the character, light on dark
  kInverseText,  // the character, dark on light
  kTileWhole,    // exactly the tile's 8 bytes
  kTileMost,     // the tile fills at least half of the cell's pixels that are not lines
};

struct PictureCell {
  CellKind kind = CellKind::kPicture;
  uint8_t code = 0;  // the character (code page 437) of a text cell
  uint8_t tile = 0;  // 1..12 for kTileWhole and kTileMost, else 0
  bool operator==(const PictureCell&) const = default;
};

using PictureCells = std::array<PictureCell, kPictureCellRows * kPictureCellColumns>;

// The eight rows of cell (row, column), both 0-based.
CellGlyph CellAt(const LinearBitmap& rows, int row, int column);

}  // namespace veldrix::platform
