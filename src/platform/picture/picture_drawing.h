// The chart picture as a drawing: rectangles of colour and the words of the chart, in units of
// the 640x480 picture people see (640x200 for the raw shape). The SVG, PDF and coloured PNG
// writers draw this one description, so the three agree to the pixel.
//
// Every run of pixels of one colour in a picture row is one rectangle on whole units, so the
// drawing stays crisp at any zoom and a renderer at 640x480 gives back the picture exactly.
// The words are the runs of the chart's text cells (ClassifyCells), placed on the cells they
// cover, so that a reader can search and copy them; the writers lay them invisibly over the
// pixels, which stay the picture.
//
// Themes: kScreen is the screen's white on black; kPaper black on white (what a printer gets
// unless told otherwise); kLight and kDark put the chart on white or on black with its lines
// and text in the opposite ink and every tile's region filled in a colour of its own, the
// tile's pattern drawn over it in a darker shade of that colour, so that the series stay apart
// in colour and, through their patterns, in grey.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/picture/picture_cells.h"
#include "platform/picture/tile_patterns.h"

namespace veldrix::platform {

enum class PictureTheme { kScreen, kLight, kDark, kPaper };
// 640x480 as the screen showed it, or 640x200 pixel for pixel.
enum class PictureShape { kScreen4x3, kRaw };

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// The fill colours of tiles 1..12 in the light and dark themes (entry 0 unused): Paul Tol's
// "muted" scheme, made to stay apart for the common colour-vision deficiencies, for tiles 1-9,
// then three of his "light" scheme (orange, light blue, pear) for tiles 10-12.
inline constexpr std::array<Rgb, kTileCount + 1> kSeriesColours = {{
    {0, 0, 0},
    {0xCC, 0x66, 0x77},  //  1 rose
    {0x33, 0x22, 0x88},  //  2 indigo
    {0xDD, 0xCC, 0x77},  //  3 sand
    {0x11, 0x77, 0x33},  //  4 green
    {0x88, 0xCC, 0xEE},  //  5 cyan
    {0x88, 0x22, 0x55},  //  6 wine
    {0x44, 0xAA, 0x99},  //  7 teal
    {0x99, 0x99, 0x33},  //  8 olive
    {0xAA, 0x44, 0x99},  //  9 purple
    {0xEE, 0x88, 0x66},  // 10 orange
    {0x77, 0xAA, 0xDD},  // 11 light blue
    {0xBB, 0xCC, 0x33},  // 12 pear
}};

// The darker shade a tile's pattern is drawn in over its fill colour.
constexpr Rgb PatternShade(Rgb fill) {
  return {static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
          static_cast<uint8_t>(fill.b / 2)};
}

// A rectangle of one colour: x, y, width, height in units.
struct DrawnRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Rgb colour;
};

// A run of the chart's text (UTF-8) and the box of the cells it covers, in units.
struct DrawnWords {
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct PictureDrawing {
  int width = kGraphicsWidth;
  int height = kScreenHeight4x3;
  Rgb background;
  Rgb ink;                        // the colour of lines and text
  std::vector<DrawnRect> rects;   // row by row, left to right; none of the background colour
  std::vector<DrawnWords> words;  // row by row
};

// The picture of the 16384-byte graphics memory. Without a font no cell counts as text: the
// drawing has no words and text in a filled region is not told from the fill.
PictureDrawing DrawPicture(std::span<const uint8_t, kGraphicsBytes> memory,
                           std::optional<CellFont> font, PictureTheme theme,
                           PictureShape shape = PictureShape::kScreen4x3);

// The first unit row that picture row y covers (y = 200 gives the height).
int UnitRowOf(int y, PictureShape shape);

}  // namespace veldrix::platform
