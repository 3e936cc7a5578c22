// Texts with code page 437 glyphs in them, spelled with the glyphs' names: as constant data
// (GlyphText, for the labels of a layout) and as runs made while drawing (Repeat).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace veldrix::console {

// One piece of a GlyphText: ordinary characters, or one named glyph.
struct TextPiece {
  std::string_view text;
  uint8_t glyph = 0;
  bool is_glyph = false;
  constexpr TextPiece(const char* characters) : text(characters) {}
  constexpr TextPiece(uint8_t named_glyph) : glyph(named_glyph), is_glyph(true) {}
};

// A text of at most one screen row, built at compile time from its pieces:
//   constexpr GlyphText kBanner{glyph::kDoubleHorizontal, " Import Data ",
//   glyph::kDoubleHorizontal};
// A text longer than a row does not compile.
class GlyphText {
 public:
  constexpr GlyphText(std::initializer_list<TextPiece> pieces) {
    for (const TextPiece& piece : pieces) {
      if (piece.is_glyph) {
        bytes_.at(size_++) = static_cast<char>(piece.glyph);
      } else {
        for (char ch : piece.text) bytes_.at(size_++) = ch;
      }
    }
  }
  constexpr std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, 80> bytes_{};
  size_t size_ = 0;
};

// count copies of one glyph.
inline std::string Repeat(int count, uint8_t glyph) {
  return std::string(static_cast<size_t>(count), static_cast<char>(glyph));
}

// One glyph as a text of one character.
inline std::string GlyphString(uint8_t glyph) {
  return std::string(1, static_cast<char>(glyph));
}

}  // namespace veldrix::console
