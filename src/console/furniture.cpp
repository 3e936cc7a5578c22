#include "console/furniture.h"

#include <string>

#include "console/boxes.h"
#include "console/glyph_text.h"
#include "console/palette.h"
#include "console/video.h"

namespace veldrix::console {

namespace {

using namespace glyph;

// Row 1's title: shaded blocks, arrows and the name, 34 characters.
constexpr GlyphText kTitleText{
    kLightShade, kLightShade,   kMediumShade,         kMediumShade, kDarkShade, kDarkShade,
    kFullBlock,  kRightPointer, " VELDRIX2 UTILITY ", kLeftPointer, kFullBlock, kDarkShade,
    kDarkShade,  kMediumShade,  kMediumShade,         kLightShade,  kLightShade};

constexpr Attribute kHalfShade{Colour::kLightRed, Colour::kRed};

}  // namespace

void TitleFrame(Console& console) {
  DrawBox(console, {1, 1, 25, 80}, FrameStyle::kDouble,
          {{Colour::kLightGreen, Colour::kCyan, true}, palette::kFrame});
  PrintAt(console, {1, 22}, GlyphString(kSingleVerticalDoubleLeft), palette::kFrame);
  PrintAt(console, {1, 23}, kTitleText.view(), {Colour::kLightMagenta, Colour::kBlack});
  PrintAt(console, {1, 57}, GlyphString(kSingleVerticalDoubleRight), palette::kFrame);
}

BackdropRows DialogBackdropRows(int list_lines) {
  // Below 6 lines the panel has a fixed size. From there it grows with the list: 6 lines give 17,
  // raised to 18, while 10 and 11 lines both end at row 22. With 12 lines the bottom is 23 and the
  // shadow takes row 24, the last one inside the title frame.
  if (list_lines < 6) return {5, 20};
  int bottom = list_lines + 11;
  if (bottom < 22) ++bottom;
  return {3, bottom};
}

void DialogBackdrop(Console& console, int list_lines) {
  SetBorder(console, Colour::kDarkGrey);
  for (int row = 2; row <= 24; ++row)
    PrintAt(console, {row, 2}, Repeat(78, kDoubleCross), palette::kBackdrop);
  PrintAt(console, {25, 2}, Repeat(78, kDoubleHorizontal), palette::kFrame);
  PrintAt(console, {23, 1}, GlyphString(kDoubleVertical), palette::kFrame);
  PrintAt(console, {23, 80}, GlyphString(kDoubleVertical), palette::kFrame);
  BackdropRows rows = DialogBackdropRows(list_lines);
  DrawBox(console, {rows.top, 5, rows.bottom, 75}, FrameStyle::kDouble,
          {palette::kBlank, {Colour::kYellow, Colour::kBrown}});
  for (int row = rows.top + 1; row <= rows.bottom; ++row)
    PrintAt(console, {row, 76}, Repeat(2, kFullBlock), palette::kBlank);
  PrintAt(console, {rows.bottom + 1, 8}, Repeat(70, kFullBlock), palette::kBlank);
  for (int row = rows.top + 1; row <= rows.bottom - 1; ++row)
    PrintAt(console, {row, 6}, Repeat(69, kLeftHalfBlock), kHalfShade);
  DrawBox(console, {rows.top + 2, 5 + 3, rows.bottom - 2, 72}, FrameStyle::kDouble,
          {palette::kBlank, {Colour::kYellow, Colour::kBrown}});
}

}  // namespace veldrix::console
