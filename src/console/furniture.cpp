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

constexpr int kPatternAttribute = 305;  // acts as 49, blue on cyan

}  // namespace

void TitleFrame(Console& console) {
  DrawBox(console, {1, 1, 25, 80}, FrameStyle::kDouble,
          {{Colour::kLightGreen, Colour::kCyan, true}, {Colour::kYellow, Colour::kBlack}});
  PRINTAT(console, "\xB5", 0, 1, 22, 14);
  PRINTAT(console, TitleText(), 0, 1, 23, 13);
  PRINTAT(console, "\xC6", 0, 1, 57, 14);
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
    PRINTAT(console, Repeat(78, glyph::kDoubleCross), 0, row, 2, kPatternAttribute);
  PRINTAT(console, Repeat(78, glyph::kDoubleHorizontal), 0, 25, 2, 14);
  PRINTAT(console, "\xBA", 0, 23, 1, 14);
  PRINTAT(console, "\xBA", 0, 23, 80, 14);
  BackdropRows rows = DialogBackdropRows(list_lines);
  DrawBox(console, {rows.top, 5, rows.bottom, 75}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kYellow, Colour::kBrown}});
  for (int row = rows.top + 1; row <= rows.bottom; ++row)
    PRINTAT(console, Repeat(2, glyph::kFullBlock), 0, row, 76, 0);
  PRINTAT(console, Repeat(70, glyph::kFullBlock), 0, rows.bottom + 1, 8, 0);
  for (int row = rows.top + 1; row <= rows.bottom - 1; ++row)
    PRINTAT(console, Repeat(69, glyph::kLeftHalfBlock), 0, row, 6, 76);
  DrawBox(console, {rows.top + 2, 5 + 3, rows.bottom - 2, 72}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kYellow, Colour::kBrown}});
}

}  // namespace veldrix::console
