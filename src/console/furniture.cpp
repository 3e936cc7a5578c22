#include "console/furniture.h"

#include <string>

#include "console/boxes.h"
#include "console/video.h"

namespace veldrix::console {

namespace {

std::string Repeat(int count, uint8_t ch) {
  return std::string(static_cast<size_t>(count), static_cast<char>(ch));
}

// Row 1's title: shaded blocks, arrows and the name, 34 characters.
const std::string& TitleText() {
  static const std::string text =
      "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\x10 VELDRIX2 UTILITY "
      "\x11\xDB\xB2\xB2\xB1\xB1\xB0\xB0";
  return text;
}

constexpr Attribute kYellow{Colour::kYellow, Colour::kBlack};
constexpr Attribute kPattern{Colour::kBlue, Colour::kCyan};
constexpr Attribute kShadow{Colour::kBlack, Colour::kBlack};
constexpr Attribute kHalfShade{Colour::kLightRed, Colour::kRed};

}  // namespace

void TitleFrame(Console& console) {
  DrawBox(console, {1, 1, 25, 80}, FrameStyle::kDouble,
          {{Colour::kLightGreen, Colour::kCyan, true}, {Colour::kYellow, Colour::kBlack}});
  PrintAt(console, {1, 22}, "\xB5", kYellow);
  PrintAt(console, {1, 23}, TitleText(), {Colour::kLightMagenta, Colour::kBlack});
  PrintAt(console, {1, 57}, "\xC6", kYellow);
}

BackdropRows DialogBackdropRows(int list_lines) {
  if (list_lines < 6) return {5, 20};
  int bottom = list_lines + 11;
  if (bottom < 22) ++bottom;
  return {3, bottom};
}

void DialogBackdrop(Console& console, int list_lines) {
  Color(console, std::nullopt, std::nullopt, 8);
  for (int row = 2; row <= 24; ++row)
    PrintAt(console, {row, 2}, Repeat(78, glyph::kDoubleCross), kPattern);
  PrintAt(console, {25, 2}, Repeat(78, glyph::kDoubleHorizontal), kYellow);
  PrintAt(console, {23, 1}, "\xBA", kYellow);
  PrintAt(console, {23, 80}, "\xBA", kYellow);
  BackdropRows rows = DialogBackdropRows(list_lines);
  DrawBox(console, {rows.top, 5, rows.bottom, 75}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kYellow, Colour::kBrown}});
  for (int row = rows.top + 1; row <= rows.bottom; ++row)
    PrintAt(console, {row, 76}, Repeat(2, glyph::kFullBlock), kShadow);
  PrintAt(console, {rows.bottom + 1, 8}, Repeat(70, glyph::kFullBlock), kShadow);
  for (int row = rows.top + 1; row <= rows.bottom - 1; ++row)
    PrintAt(console, {row, 6}, Repeat(69, glyph::kLeftHalfBlock), kHalfShade);
  DrawBox(console, {rows.top + 2, 5 + 3, rows.bottom - 2, 72}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kYellow, Colour::kBrown}});
}

}  // namespace veldrix::console
