// The text of a chart picture: which of its 8x8 cells show a character of the chart font.
//
// Charts write their text into the picture with an 8x8 font on the 80x25 grid of the text
// screen. A cell whose eight rows equal a glyph of that font, light on dark or dark on light,
// can therefore be shown by a text terminal as that character rather than as block symbols.
// This looks at the picture only: no record of what drew it is needed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/picture.h"

namespace veldrix::platform {

inline constexpr int kPictureCellRows = kGraphicsHeight / 8;    // 25
inline constexpr int kPictureCellColumns = kGraphicsWidth / 8;  // 80

// Eight rows, top first, leftmost pixel in bit 7.
using CellGlyph = std::array<uint8_t, 8>;
using CellFont = std::span<const CellGlyph, 256>;

enum class CellKind {
  kPicture,      // drawn as symbols
  kText,         // the character, light on dark
  kInverseText,  // the character, dark on light
};

struct PictureCell {
  CellKind kind = CellKind::kPicture;
  uint8_t code = 0;  // the character (code page 437) of a text cell
  bool operator==(const PictureCell&) const = default;
};

using PictureCells = std::array<PictureCell, kPictureCellRows * kPictureCellColumns>;

// Every cell of the picture, row by row. An empty cell is a space, whatever the font holds.
PictureCells FindPictureText(const LinearBitmap& rows, CellFont font);

// The eight rows of cell (row, column), both 0-based.
CellGlyph CellAt(const LinearBitmap& rows, int row, int column);

}  // namespace veldrix::platform
