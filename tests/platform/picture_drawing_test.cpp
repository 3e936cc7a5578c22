// The drawing the SVG, PDF and coloured PNG writers share: its rectangles are the picture at
// 4:3 exactly, the light theme keeps each tile's colour inside its outline, and the words are
// the runs of the picture's text.
#include "platform/picture/picture_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/picture/picture_svg.h"

namespace veldrix::platform {
namespace {

using Memory = std::array<uint8_t, kGraphicsBytes>;

void SetPixel(Memory& memory, int x, int y) {
  memory[static_cast<size_t>((y % 2) * kOddLinesOffset + (y / 2) * kPictureRowBytes + x / 8)] |=
      static_cast<uint8_t>(0x80 >> (x % 8));
}

// The drawing painted back into pixels, background where no rectangle lies.
std::vector<Rgb> Paint(const PictureDrawing& drawing) {
  std::vector<Rgb> pixels(static_cast<size_t>(drawing.width * drawing.height), drawing.background);
  for (const DrawnRect& r : drawing.rects) {
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        pixels[static_cast<size_t>(y * drawing.width + x)] = r.colour;
      }
    }
  }
  return pixels;
}

TEST(PictureDrawing, ItsRectanglesAreThePictureAt4x3AndPixelForPixelRaw) {
  Memory memory{};
  for (size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<uint8_t>(i * 37 + i / 80);
  const LinearBitmap rows = Deinterleave(memory);
  const std::vector<uint8_t> stretched = StretchTo4x3(rows);
  for (const PictureShape shape : {PictureShape::kScreen4x3, PictureShape::kRaw}) {
    const PictureDrawing drawing = DrawPicture(memory, std::nullopt, PictureTheme::kScreen, shape);
    ASSERT_EQ(drawing.height, shape == PictureShape::kRaw ? 200 : 480);
    const std::vector<Rgb> painted = Paint(drawing);
    int wrong = 0;
    for (int y = 0; y < drawing.height; ++y) {
      for (int x = 0; x < drawing.width; ++x) {
        const uint8_t byte = shape == PictureShape::kRaw
                                 ? rows[static_cast<size_t>(y * 80 + x / 8)]
                                 : stretched[static_cast<size_t>(y * 80 + x / 8)];
        const bool set = ((byte >> (7 - x % 8)) & 1) != 0;
        const Rgb want = set ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        wrong += painted[static_cast<size_t>(y * drawing.width + x)] == want ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
    // No two rectangles overlap: each unit is covered once (the screen theme has one layer).
    int area = 0;
    for (const DrawnRect& r : drawing.rects) area += r.width * r.height;
    int lit = 0;
    for (const Rgb& p : painted) lit += p == Rgb{255, 255, 255} ? 1 : 0;
    EXPECT_EQ(area, lit);
  }
}

TEST(PictureDrawing, TheLightThemeFillsEachTileInsideItsOutline) {
  // Two bars side by side: tile 1 in pixels 16..55, tile 5 in 72..111 (rows 16..63), each with
  // its outline, and a gap of background between them.
  Memory memory{};
  auto bar = [&](int x1, int x2, int tile) {
    for (int y = 16; y < 64; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const bool edge = x == x1 || x == x2 || y == 16 || y == 63;
        if (edge ||
            ((kTilePatterns[static_cast<size_t>(tile)][static_cast<size_t>(y % 8)] >> (7 - x % 8)) &
             1)) {
          SetPixel(memory, x, y);
        }
      }
    }
  };
  bar(13, 58, 1);
  bar(69, 114, 5);
  const PictureDrawing drawing = DrawPicture(memory, std::nullopt, PictureTheme::kLight);
  const std::vector<Rgb> painted = Paint(drawing);
  auto at = [&](int x, int picture_y) {
    return painted[static_cast<size_t>(UnitRowOf(picture_y, PictureShape::kScreen4x3) * 640 + x)];
  };
  EXPECT_EQ(drawing.background, (Rgb{255, 255, 255}));
  EXPECT_EQ(at(0, 0), (Rgb{255, 255, 255}));
  std::set<std::pair<int, int>> seen;  // which fill colour, left or right bar
  for (int y = 17; y < 63; ++y) {
    for (int x = 0; x < 128; ++x) {
      const Rgb p = at(x, y);
      for (const int tile : {1, 5}) {
        if (p == kSeriesColours[static_cast<size_t>(tile)]) seen.insert({tile, x < 64 ? 0 : 1});
      }
      const bool gap = x < 13 || (x > 58 && x < 69) || x > 114;
      if (gap) {
        EXPECT_EQ(p, (Rgb{255, 255, 255})) << "colour outside a bar at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 0}, {5, 1}}));
  // The dark theme is the same on black.
  const PictureDrawing dark = DrawPicture(memory, std::nullopt, PictureTheme::kDark);
  EXPECT_EQ(dark.background, (Rgb{0, 0, 0}));
  EXPECT_EQ(dark.ink, (Rgb{255, 255, 255}));
}

TEST(PictureDrawing, TheWordsAreTheRunsOfTheTextCells) {
  // A font whose every letter is a distinct pattern; the picture writes "AB CD  EF" and a lone
  // box piece at row 2, column 10.
  std::array<CellGlyph, 256> glyphs{};
  for (int code = 1; code < 256; ++code) {
    glyphs[static_cast<size_t>(code)] = {static_cast<uint8_t>(code),  0x81, 0x42, 0x24,
                                         static_cast<uint8_t>(~code), 0x18, 0x00, 0x7E};
  }
  glyphs[' '] = {};
  Memory memory{};
  const std::string text = "AB CD  EF\xC4";  // then a line piece of code page 437
  for (size_t k = 0; k < text.size(); ++k) {
    const CellGlyph& g = glyphs[static_cast<uint8_t>(text[k])];
    for (int line = 0; line < 8; ++line) {
      const int y = 2 * 8 + line;
      memory[static_cast<size_t>((y % 2) * kOddLinesOffset + (y / 2) * 80 + 10 + k)] =
          g[static_cast<size_t>(line)];
    }
  }
  memory[0] = 0xC4;  // a stray line elsewhere that is no glyph
  const PictureDrawing drawing =
      DrawPicture(memory, CellFont(glyphs), PictureTheme::kScreen, PictureShape::kScreen4x3);
  ASSERT_EQ(drawing.words.size(), 2u);
  EXPECT_EQ(drawing.words[0].text, "AB CD");
  EXPECT_EQ(drawing.words[0].x, 80);
  EXPECT_EQ(drawing.words[0].width, 40);
  EXPECT_EQ(drawing.words[0].y, UnitRowOf(16, PictureShape::kScreen4x3));
  EXPECT_EQ(drawing.words[0].height, UnitRowOf(24, PictureShape::kScreen4x3) - drawing.words[0].y);
  EXPECT_EQ(drawing.words[1].text, "EF\u2500") << "a box piece inside a run stays in it";
  // In the SVG the words are text, escaped, across their cells.
  const std::string svg = SvgDocument(drawing, 2);
  EXPECT_NE(svg.find("width=\"1280\" height=\"960\" viewBox=\"0 0 640 480\""), std::string::npos);
  EXPECT_NE(svg.find("textLength=\"40\" lengthAdjust=\"spacingAndGlyphs\">AB CD</text>"),
            std::string::npos)
      << svg.substr(svg.size() - 600);
}

}  // namespace
}  // namespace veldrix::platform
