#include "platform/picture/picture_cells.h"

#include <unordered_map>

#include "platform/picture/picture_text.h"
#include "platform/picture/tile_patterns.h"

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
  // A chart repeats its cells: the tiles are anchored to the screen, so every cell along a
  // segment's edge or down a bar's side holds the same bytes. Each is worked out once.
  std::unordered_map<uint64_t, PictureCell> seen;
  PictureCells cells{};
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const CellGlyph cell = CellAt(rows, row, column);
      uint64_t key = 0;
      for (uint8_t byte : cell) key = key << 8 | byte;
      auto [it, added] = seen.try_emplace(key);
      if (added) it->second = Classify(cell, glyphs);
      cells[static_cast<size_t>(row * kPictureCellColumns + column)] = it->second;
    }
  }
  return cells;
}

PictureCell ClassifyCell(const CellGlyph& cell, CellFont font) {
  return Classify(cell, GlyphIndex(font));
}

}  // namespace veldrix::platform
