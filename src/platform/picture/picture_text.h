// The text of a chart picture: which of its 8x8 cells show a character of the chart font.
//
// Charts write their text into the picture with an 8x8 font on the 80x25 grid of the text
// screen. A cell whose eight rows equal a glyph of that font, light on dark or dark on light,
// can therefore be shown by a text terminal as that character rather than as block symbols.
// This looks at the picture only: no record of what drew it is needed. ClassifyCells
// (picture_cells.h) tells the tiles apart as well.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/picture/cell_kinds.h"

namespace veldrix::platform {

// The glyphs of a font by their eight rows, for looking cells up.
class GlyphIndex {
 public:
  explicit GlyphIndex(CellFont font);
  // kText or kInverseText with the character whose glyph the cell holds (either way round);
  // an empty cell is a space. Nothing when no glyph matches.
  std::optional<PictureCell> Find(const CellGlyph& cell) const;

 private:
  std::unordered_map<uint64_t, uint8_t> index_;
};

// Every cell of the picture, row by row: kText or kInverseText where a glyph matches, else
// kPicture. An empty cell is a space, whatever the font holds.
PictureCells FindPictureText(const LinearBitmap& rows, CellFont font);

}  // namespace veldrix::platform
