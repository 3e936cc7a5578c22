#include "platform/picture_cells.h"

#include "platform/picture_text.h"
#include "platform/tile_patterns.h"

namespace veldrix::platform {

namespace {

PictureCell Classify(const CellGlyph& cell, const GlyphIndex& glyphs) {
  for (int t = 1; t <= kTileCount; ++t) {
    if (cell == kTilePatterns[static_cast<size_t>(t)]) {
      return {CellKind::kTileWhole, 0, static_cast<uint8_t>(t)};
    }
  }
  if (std::optional<PictureCell> text = glyphs.Find(cell)) return *text;
  return ClassifyTileCell(cell);
}

}  // namespace

PictureCells ClassifyCells(const LinearBitmap& rows, CellFont font) {
  const GlyphIndex glyphs(font);
  PictureCells cells{};
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      cells[static_cast<size_t>(row * kPictureCellColumns + column)] =
          Classify(CellAt(rows, row, column), glyphs);
    }
  }
  return cells;
}

PictureCell ClassifyCell(const CellGlyph& cell, CellFont font) {
  return Classify(cell, GlyphIndex(font));
}

}  // namespace veldrix::platform
