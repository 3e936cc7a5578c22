#include "platform/picture/picture_text.h"

namespace veldrix::platform {

namespace {

uint64_t Key(const CellGlyph& glyph) {
  uint64_t key = 0;
  for (uint8_t row : glyph) key = key << 8 | row;
  return key;
}

}  // namespace

// Pattern -> code. Where glyphs coincide, the first code taken wins: printable ASCII, then the
// rest of code page 437, then the control-code pictures.
GlyphIndex::GlyphIndex(CellFont font) {
  auto add = [&](int code) {
    index_.emplace(Key(font[static_cast<size_t>(code)]), static_cast<uint8_t>(code));
  };
  index_.emplace(0, static_cast<uint8_t>(' '));
  for (int code = 32; code < 127; ++code) add(code);
  for (int code = 128; code < 256; ++code) add(code);
  for (int code = 1; code < 32; ++code) add(code);
  add(127);
}

std::optional<PictureCell> GlyphIndex::Find(const CellGlyph& cell) const {
  const uint64_t key = Key(cell);
  if (auto it = index_.find(key); it != index_.end()) {
    return PictureCell{CellKind::kText, it->second, 0};
  }
  if (auto inverse = index_.find(~key); inverse != index_.end()) {
    return PictureCell{CellKind::kInverseText, inverse->second, 0};
  }
  return std::nullopt;
}

PictureCells FindPictureText(const LinearBitmap& rows, CellFont font) {
  const GlyphIndex glyphs(font);
  PictureCells cells{};
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      if (std::optional<PictureCell> text = glyphs.Find(CellAt(rows, row, column))) {
        cells[static_cast<size_t>(row * kPictureCellColumns + column)] = *text;
      }
    }
  }
  return cells;
}

}  // namespace veldrix::platform
