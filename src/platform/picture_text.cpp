#include "platform/picture_text.h"

#include <unordered_map>

namespace veldrix::platform {

namespace {

// Eight rows of eight bits fill the key exactly, so different glyphs never share one.
uint64_t Key(const CellGlyph& glyph) {
  uint64_t key = 0;
  for (uint8_t row : glyph) key = key << 8 | row;
  return key;
}

// Pattern -> code. Where glyphs coincide, the first code taken wins: printable ASCII, then the
// rest of code page 437, then the control-code pictures.
std::unordered_map<uint64_t, uint8_t> GlyphIndex(CellFont font) {
  std::unordered_map<uint64_t, uint8_t> index;
  auto add = [&](int code) { index.emplace(Key(font[static_cast<size_t>(code)]), code); };
  index.emplace(0, static_cast<uint8_t>(' '));
  for (int code = 32; code < 127; ++code) add(code);
  for (int code = 128; code < 256; ++code) add(code);
  for (int code = 1; code < 32; ++code) add(code);
  add(127);
  return index;
}

}  // namespace

CellGlyph CellAt(const LinearBitmap& rows, int row, int column) {
  CellGlyph glyph{};
  for (int line = 0; line < 8; ++line) {
    glyph[static_cast<size_t>(line)] =
        rows[static_cast<size_t>((row * 8 + line) * kPictureRowBytes + column)];
  }
  return glyph;
}

PictureCells FindPictureText(const LinearBitmap& rows, CellFont font) {
  const std::unordered_map<uint64_t, uint8_t> index = GlyphIndex(font);
  PictureCells cells{};
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const uint64_t key = Key(CellAt(rows, row, column));
      PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      if (auto it = index.find(key); it != index.end()) {
        cell = {CellKind::kText, it->second};
      } else if (auto inverse = index.find(~key); inverse != index.end()) {
        cell = {CellKind::kInverseText, inverse->second};
      }
    }
  }
  return cells;
}

}  // namespace veldrix::platform
