// The typed vocabulary of the text screen: colours, attributes, cells, rectangles, frame styles
// and the code page 437 glyphs the program draws with.
#pragma once

#include <cstdint>

namespace veldrix::console {

// The PC's sixteen colours. Backgrounds use the first eight.
enum class Colour : uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

// A cell's colours: foreground 0-15, background 0-7 and the blink bit, as one attribute byte
// holds them (foreground low nibble, background bits 4-6, blink bit 7).
struct Attribute {
  Colour foreground = Colour::kLightGrey;
  Colour background = Colour::kBlack;
  bool blink = false;

  constexpr uint8_t Byte() const {
    return static_cast<uint8_t>(static_cast<unsigned>(foreground) |
                                (static_cast<unsigned>(background) & 7U) << 4 |
                                (blink ? 0x80U : 0U));
  }
  static constexpr Attribute FromByte(uint8_t byte) {
    return Attribute{static_cast<Colour>(byte & 0x0F), static_cast<Colour>((byte >> 4) & 7),
                     (byte & 0x80) != 0};
  }
  friend constexpr bool operator==(const Attribute&, const Attribute&) = default;
};

// One character cell: its code page 437 glyph and its colours.
struct Cell {
  uint8_t glyph = ' ';
  Attribute attribute;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, rows 1-25 and columns 1-80, both corners inside.
struct Rect {
  int top = 1;
  int left = 1;
  int bottom = 25;
  int right = 80;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kWholeScreen{1, 1, 25, 80};

// A cell's place on the screen, row 1-25 and column 1-80.
struct Pos {
  int row = 1;
  int col = 1;
  friend constexpr bool operator==(const Pos&, const Pos&) = default;
};

// The four frames of the box characters of code page 437.
enum class FrameStyle {
  kSingle,
  kDouble,
  kDoubleHorizontal,  // double top and bottom, single sides
  kDoubleVertical,    // single top and bottom, double sides
};

// The fill of a box's inside and the colours of its frame.
struct Colours {
  Attribute fill;
  Attribute frame;
};

// Code page 437 glyphs the screens draw with.
namespace glyph {
inline constexpr uint8_t kSingleTopLeft = 218, kSingleTopRight = 191, kSingleBottomLeft = 192,
                         kSingleBottomRight = 217, kSingleHorizontal = 196, kSingleVertical = 179;
inline constexpr uint8_t kDoubleTopLeft = 201, kDoubleTopRight = 187, kDoubleBottomLeft = 200,
                         kDoubleBottomRight = 188, kDoubleHorizontal = 205, kDoubleVertical = 186;
// Double horizontal lines meeting single vertical ones.
inline constexpr uint8_t kDoubleHSingleVTopLeft = 213, kDoubleHSingleVTopRight = 184,
                         kDoubleHSingleVBottomLeft = 212, kDoubleHSingleVBottomRight = 190;
// Single horizontal lines meeting double vertical ones.
inline constexpr uint8_t kSingleHDoubleVTopLeft = 214, kSingleHDoubleVTopRight = 183,
                         kSingleHDoubleVBottomLeft = 211, kSingleHDoubleVBottomRight = 189;
// Junctions of double lines, and of single vertical lines with double horizontal ones.
inline constexpr uint8_t kDoubleVerticalLeft = 185, kDoubleVerticalRight = 204,
                         kDoubleUpHorizontal = 202, kDoubleDownHorizontal = 203, kDoubleCross = 206,
                         kSingleVerticalDoubleLeft = 181, kSingleVerticalDoubleRight = 198;
inline constexpr uint8_t kLightShade = 176, kMediumShade = 177, kDarkShade = 178, kFullBlock = 219,
                         kLowerHalfBlock = 220, kLeftHalfBlock = 221;
inline constexpr uint8_t kRightPointer = 16, kLeftPointer = 17, kUpArrow = 24, kDownArrow = 25;
// Shows as a blank, yet is not the space character.
inline constexpr uint8_t kBlank = 255;
}  // namespace glyph

// The six glyphs of one frame.
struct FrameGlyphs {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr FrameGlyphs GlyphsOf(FrameStyle style) {
  using namespace glyph;
  switch (style) {
    case FrameStyle::kSingle:
      return {kSingleTopLeft,     kSingleTopRight,   kSingleBottomLeft,
              kSingleBottomRight, kSingleHorizontal, kSingleVertical};
    case FrameStyle::kDouble:
      return {kDoubleTopLeft,     kDoubleTopRight,   kDoubleBottomLeft,
              kDoubleBottomRight, kDoubleHorizontal, kDoubleVertical};
    case FrameStyle::kDoubleHorizontal:
      return {kDoubleHSingleVTopLeft,     kDoubleHSingleVTopRight, kDoubleHSingleVBottomLeft,
              kDoubleHSingleVBottomRight, kDoubleHorizontal,       kSingleVertical};
    case FrameStyle::kDoubleVertical:
      return {kSingleHDoubleVTopLeft,     kSingleHDoubleVTopRight, kSingleHDoubleVBottomLeft,
              kSingleHDoubleVBottomRight, kSingleHorizontal,       kDoubleVertical};
  }
  return {};
}

// A frame of one glyph all round.
constexpr FrameGlyphs GlyphsOf(uint8_t every) {
  return {every, every, every, every, every, every};
}

}  // namespace veldrix::console
