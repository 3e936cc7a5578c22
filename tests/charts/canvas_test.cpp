// The chart screen's memory layout and its drawing operations, checked pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "chart_picture.h"
#include "charts/chart_font.h"
#include "charts/chart_screen.h"

namespace veldrix::charts {
namespace {

using testing::CellText;
using testing::Crop;

class CanvasTest : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};

  int CountSet() const {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) n += screen.Pixel(x, y);
    return n;
  }
};

TEST_F(CanvasTest, PixelsLieInTheInterleavedScreenMemoryLayout) {
  struct Case {
    int x, y, byte;
    uint8_t bits;
  };
  const Case cases[] = {
      {0, 0, 0, 0x80},  {7, 0, 0, 0x01},         {8, 0, 1, 0x80},     {9, 1, 8193, 0x40},
      {0, 2, 80, 0x80}, {3, 3, 8192 + 80, 0x10}, {639, 198, 7999, 1}, {639, 199, 16191, 0x01},
  };
  for (const Case& c : cases) {
    memory.fill(0);
    screen.SetPixel(c.x, c.y, true);
    EXPECT_EQ(memory[c.byte], c.bits) << "pixel (" << c.x << ", " << c.y << ")";
    EXPECT_TRUE(screen.Pixel(c.x, c.y));
    screen.SetPixel(c.x, c.y, false);
    EXPECT_EQ(memory[c.byte], 0);
  }
}

TEST_F(CanvasTest, NothingIsWrittenOutsideTheScreen) {
  // Every operation aimed well past all four edges: the bytes outside the 640x200 image (the
  // two 192-byte gaps) and everything else stay zero.
  CanvasLine(screen, -500, -300, -1, -1);
  CanvasLine(screen, 640, 0, 5000, 199);
  CanvasLine(screen, 0, 200, 639, 100000);
  CanvasLine(screen, 1e300, 5, -1e300, 5e300);
  CanvasLine(screen, NAN, 5, 10, 10);
  CanvasBox(screen, -10, -10, 700, 250);
  CanvasArc(screen, 320, 100, 5000, 0, 6.2);
  CanvasText(screen, 0, 1, "A");
  CanvasText(screen, 26, 1, "A");
  CanvasText(screen, 1, 81, "A");
  CanvasText(screen, 1, -5, "ABCDE");  // only columns 1..80 are cells
  CanvasFill(screen, -1, -1, Tile{255, 255, 255, 255, 255, 255, 255, 255});
  CanvasPoint(screen, 640, 200);
  for (int i = 8000; i < 8192; ++i) ASSERT_EQ(memory[i], 0) << "byte " << i;
  for (int i = 16192; i < 16384; ++i) ASSERT_EQ(memory[i], 0) << "byte " << i;
  EXPECT_EQ(CountSet(), 0);
}

TEST_F(CanvasTest, LinesIncludeBothEndsAndRoundTheirCoordinates) {
  CanvasLine(screen, 1, 1, 6, 1);
  CanvasLine(screen, 1.5, 3, 1.5, 5);  // 1.5 rounds to the even 2
  CanvasLine(screen, 4, 3, 6.4, 5);
  EXPECT_EQ(Crop(screen, 0, 0, 7, 6),
            "........\n"
            ".######.\n"
            "........\n"
            "..#.#...\n"
            "..#..#..\n"
            "..#...#.\n"
            "........\n");
}

TEST_F(CanvasTest, LineToStartsAtTheCurrentPointSetByPointOrLine) {
  CanvasPoint(screen, 1, 1);
  CanvasLineTo(screen, 4, 1);
  CanvasLineTo(screen, 4, 3);
  CanvasLine(screen, 0, 5, 2, 5);
  CanvasLineTo(screen, 2, 4);
  EXPECT_EQ(Crop(screen, 0, 0, 5, 5),
            "......\n"
            ".####.\n"
            "....#.\n"
            "....#.\n"
            "..#...\n"
            "###...\n");
}

TEST_F(CanvasTest, BoxIsTheOutlineForAnyPairOfOppositeCorners) {
  CanvasBox(screen, 5, 3, 1, 1);
  EXPECT_EQ(Crop(screen, 0, 0, 6, 4),
            ".......\n"
            ".#####.\n"
            ".#...#.\n"
            ".#####.\n"
            ".......\n");
}

// Asymmetric in every row and between rows, so a swapped bit order or row order shows.
constexpr Tile kSkewTile = {0b11000000, 0b00100000, 0b00010001, 0b00000000,
                            0b10000000, 0b01000000, 0b00000011, 0b00000110};

bool TileBit(const Tile& tile, int x, int y) {
  return (tile[y % 8] >> (7 - x % 8)) & 1;
}

TEST_F(CanvasTest, FillIsAnchoredToTheScreenNotToTheRegion) {
  // Two boxes at different offsets from the tile grid.
  CanvasBox(screen, 3, 5, 20, 17);
  CanvasBox(screen, 30, 2, 45, 22);
  CanvasFill(screen, 10, 10, kSkewTile);
  CanvasFill(screen, 40, 10, kSkewTile);
  for (int y = 6; y <= 16; ++y)
    for (int x = 4; x <= 19; ++x)
      ASSERT_EQ(screen.Pixel(x, y), TileBit(kSkewTile, x, y)) << "(" << x << ", " << y << ")";
  for (int y = 3; y <= 21; ++y)
    for (int x = 31; x <= 44; ++x)
      ASSERT_EQ(screen.Pixel(x, y), TileBit(kSkewTile, x, y)) << "(" << x << ", " << y << ")";
  EXPECT_EQ(Crop(screen, 3, 5, 12, 9),
            "##########\n"
            "#..##.....\n"
            "#.##......\n"
            "#....##...\n"
            "#......#..\n");
}

TEST_F(CanvasTest, FillStopsAtALineBetweenTouchingRegions) {
  // Two boxes sharing their middle edge: only the seed's side is filled.
  CanvasBox(screen, 0, 0, 10, 4);
  CanvasBox(screen, 10, 0, 20, 4);
  const Tile solid = {255, 255, 255, 255, 255, 255, 255, 255};
  CanvasFill(screen, 5, 2, solid);
  EXPECT_EQ(Crop(screen, 0, 0, 20, 4),
            "#####################\n"
            "###########.........#\n"
            "###########.........#\n"
            "###########.........#\n"
            "#####################\n");
}

TEST_F(CanvasTest, FillIsFourConnectedAndBoundedByThePixelsBeforeIt) {
  // A diagonal wall is closed for a 4-connected fill; the tile's own 0 bits, left inside the
  // region, do not let the fill leak anywhere the old image did not.
  CanvasLine(screen, 0, 5, 5, 0);
  CanvasFill(screen, 0, 0, Tile{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA});
  EXPECT_EQ(Crop(screen, 0, 0, 7, 6),
            ".#.#.#..\n"
            "#.#.#...\n"
            ".#.#....\n"
            "#.#.....\n"
            ".#......\n"
            "#.......\n"
            "........\n");
}

TEST_F(CanvasTest, FillFromAColourOneSeedDoesNothing) {
  CanvasBox(screen, 0, 0, 8, 4);
  const auto before = memory;
  CanvasFill(screen, 0, 2, kSkewTile);
  // A zero-height bar: the box is a line, its seed on it.
  CanvasBox(screen, 20, 10, 30, 10);
  const auto with_bar = memory;
  CanvasFill(screen, 25, 10, kSkewTile);
  EXPECT_EQ(memory, with_bar);
  EXPECT_NE(before, with_bar);
}

TEST_F(CanvasTest, ArcFollowsTheEllipseCounterClockwiseFromPlusX) {
  // r 100: the vertical radius is 100 * 107 / 256 = 41.8.
  CanvasArc(screen, 300, 100, 100, 0, std::numbers::pi / 2);
  EXPECT_TRUE(screen.Pixel(400, 100));  // angle 0
  EXPECT_TRUE(screen.Pixel(300, 58));   // angle pi/2, straight up (100 - 41.8 rounds to 58)
  // cos and sin of pi/4 on the ellipse
  EXPECT_TRUE(screen.Pixel(371, 70));
  // Only the upper right quarter: nothing left of the centre or below it.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (screen.Pixel(x, y)) {
        ASSERT_TRUE(x >= 300 && y <= 100) << x << ", " << y;
      }
  EXPECT_FALSE(screen.Pixel(300, 100));  // no radius lines for positive angles
}

TEST_F(CanvasTest, NegativeAnglesDrawRadiusLines) {
  CanvasArc(screen, 100, 100, 40, -std::numbers::pi / 2, -std::numbers::pi);
  // Radius up to (100, 83) and left to (60, 100), arc between them through the upper left.
  for (int y = 84; y <= 100; ++y) EXPECT_TRUE(screen.Pixel(100, y)) << y;
  for (int x = 60; x <= 100; ++x) EXPECT_TRUE(screen.Pixel(x, 100)) << x;
  EXPECT_TRUE(screen.Pixel(72, 88));  // 100 - 40 cos(pi/4) and 100 - 16.7 sin(pi/4)
  EXPECT_FALSE(screen.Pixel(140, 100));
  EXPECT_FALSE(screen.Pixel(101, 105));
}

TEST_F(CanvasTest, EqualEndsDrawOnlyTheRadiusLine) {
  CanvasArc(screen, 100, 100, 40, -6.283184, -6.283184);
  EXPECT_EQ(CountSet(), 41);
  for (int x = 100; x <= 140; ++x) EXPECT_TRUE(screen.Pixel(x, 100));
}

TEST_F(CanvasTest, PieWedgesAreClosedRegions) {
  // Three wedges as a pie draws them; filling each must stay within the ellipse and not spill
  // into its neighbour.
  const double turn = 6.283184;
  const double ends[] = {-0.00001, -turn / 4, -turn / 2, -turn};
  for (int i = 0; i < 3; ++i) CanvasArc(screen, 279, 110, 150, ends[i], ends[i + 1]);
  auto outline_memory = memory;
  const ChartScreen outline(outline_memory);
  const Tile solid = {255, 255, 255, 255, 255, 255, 255, 255};
  CanvasFill(screen, 320, 95, solid);  // upper right quarter
  int filled = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (!screen.Pixel(x, y) || outline.Pixel(x, y)) continue;
      ++filled;
      ASSERT_TRUE(x > 279 && y < 110) << "filled outside its wedge at " << x << ", " << y;
    }
  }
  EXPECT_GT(filled, 3000);  // about a quarter of pi * 150 * 62.7
}

TEST_F(CanvasTest, TextReplacesItsWholeCellWithTheGlyph) {
  CanvasLine(screen, 0, 3, 30, 3);  // crosses cells 1..4 of row 1
  CanvasText(screen, 1, 2, "A");
  // The line survives only where the glyph has a pixel of its own.
  EXPECT_EQ(Crop(screen, 0, 0, 23, 7),
            "..........##............\n"
            ".........####...........\n"
            "........##..##..........\n"
            "##########..##..########\n"
            "........######..........\n"
            "........##..##..........\n"
            "........##..##..........\n"
            "........................\n");
  EXPECT_EQ(CellText(screen, 1, 2, 1), "A");
}

TEST_F(CanvasTest, TextGoesIntoConsecutiveCellsAndStopsAtColumn80) {
  CanvasText(screen, 25, 76, "VELDRIX");
  EXPECT_EQ(CellText(screen, 25, 75, 6), " VELDR");
  EXPECT_EQ(CellText(screen, 24, 1, 80), std::string(80, ' ')) << "no wrap onto another row";
  EXPECT_EQ(CellText(screen, 1, 1, 80), std::string(80, ' '));
}

TEST(ChartFont, EveryCodeHasItsCodePage437Glyph) {
  // Only NUL, blank and the non-breaking blank 255 are empty in code page 437.
  for (int code = 0; code < 256; ++code) {
    const bool empty = ChartFont()[code] == Glyph{};
    EXPECT_EQ(empty, code == 0 || code == 32 || code == 255) << "code " << code;
  }
  // Bit 7 is the leftmost pixel and row 0 the top: an L has its stroke on the left and its
  // foot at the bottom, above the blank spacing row.
  std::string l;
  for (uint8_t row : ChartFont()['L']) {
    for (int bit = 7; bit >= 0; --bit) l += (row >> bit) & 1 ? '#' : '.';
    l += '\n';
  }
  EXPECT_EQ(l,
            "####....\n"
            ".##.....\n"
            ".##.....\n"
            ".##.....\n"
            ".##...#.\n"
            ".##..##.\n"
            "#######.\n"
            "........\n");
}

TEST_F(CanvasTest, ViewClipsAndShiftsAndClearsOnlyItself) {
  screen.SetPixel(0, 0, true);
  CanvasView(screen, 80, 20, 479, 180);
  CanvasLine(screen, -10, 5, 5000, 5);  // clipped to the view's width
  EXPECT_TRUE(screen.Pixel(80, 25));
  EXPECT_TRUE(screen.Pixel(479, 25));
  EXPECT_FALSE(screen.Pixel(79, 25));
  EXPECT_FALSE(screen.Pixel(480, 25));
  CanvasText(screen, 1, 1, "A");  // text ignores the view
  EXPECT_EQ(CellText(screen, 1, 1, 1), "A");
  CanvasClear(screen);
  EXPECT_FALSE(screen.Pixel(80, 25));
  EXPECT_EQ(CellText(screen, 1, 1, 1), "A");
}

TEST_F(CanvasTest, WindowMapsWorldCoordinatesOntoTheView) {
  CanvasView(screen, 80, 20, 479, 180);
  CanvasWindow(screen, 0, 0, 50, 100);
  struct Case {
    double wx, wy;
    int x, y;
  };
  const Case cases[] = {{0, 0, 80, 180}, {50, 100, 479, 20}, {2, 50, 96, 100}, {50, 0, 479, 180}};
  for (const Case& c : cases) {
    memory.fill(0);
    CanvasPoint(screen, c.wx, c.wy);
    EXPECT_TRUE(screen.Pixel(c.x, c.y)) << c.wx << ", " << c.wy;
    EXPECT_EQ(CountSet(), 1);
  }
  memory.fill(0);
  CanvasPoint(screen, 2, 0);
  CanvasLineTo(screen, 50, 200);  // leaves through the top edge: cut off there
  EXPECT_TRUE(screen.Pixel(96, 180));
  for (int x = 0; x < kScreenWidth; ++x)
    for (int y = 0; y < 20; ++y) ASSERT_FALSE(screen.Pixel(x, y));
  // A window of no height (all values 0) draws nothing rather than failing.
  CanvasWindow(screen, 0, 0, 50, 0);
  memory.fill(0);
  CanvasPoint(screen, 2, 0);
  CanvasLineTo(screen, 10, 0);
  CanvasFill(screen, 5, 0, kSkewTile);
  EXPECT_EQ(CountSet(), 0);
}

TEST(TilePatterns, TileOneIsTheFallingDiagonalTopRowFirst) {
  const TileSet tiles = ChartTiles();
  EXPECT_EQ(tiles[1], (Tile{128, 64, 32, 16, 8, 4, 2, 1}));
  EXPECT_EQ(tiles[11], (Tile{0, 0, 255, 0, 0, 0, 255, 0}));
  EXPECT_EQ(tiles[12], (Tile{126, 60, 90, 102, 102, 90, 60, 126}));
}

TEST_F(CanvasTest, FillTakesTheSameRegionAsAPixelByPixelSearch) {
  // Random lines and boxes or scattered pixels, some fills inside a view; the fill, which works a
  // byte at a time, against a plain 4-connected search over the picture as it was.
  std::mt19937 random(7);
  auto next = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const Tile tile{0xA5, 0x3C, 0xFF, 0x00, 0x81, 0x7E, 0x0F, 0xF0};
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    memory.fill(0);
    ChartScreen canvas(memory);
    if (round % 4 < 2) {
      for (int i = 0; i < 12; ++i) {
        CanvasLine(canvas, next(640), next(200), next(640), next(200));
        CanvasBox(canvas, next(640), next(200), next(640), next(200));
      }
    } else {
      // Scattered pixels: winding regions with every kind of run above and below a span.
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) canvas.SetPixel(x, y, next(100) < 36);
    }
    PixelRect view = kWholeScreen;
    if (round % 2 == 1) {
      CanvasView(canvas, next(640), next(200), next(640), next(200));
      view = canvas.view();
    }
    const int sx = view.x + next(view.width);
    const int sy = view.y + next(view.height);
    std::array<uint8_t, kScreenBytes> expected = memory;
    ChartScreen reference(expected);
    if (!reference.Pixel(sx, sy)) {
      std::vector<bool> seen(kScreenWidth * kScreenHeight, false);
      std::vector<std::pair<int, int>> pending{{sx, sy}}, region;
      seen[sy * kScreenWidth + sx] = true;
      while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        region.emplace_back(x, y);
        for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
          if (!view.Contains(nx, ny)) continue;
          if (seen[ny * kScreenWidth + nx] || reference.Pixel(nx, ny)) continue;
          seen[ny * kScreenWidth + nx] = true;
          pending.emplace_back(nx, ny);
        }
      }
      for (auto [x, y] : region) reference.SetPixel(x, y, (tile[y % 8] >> (7 - x % 8)) & 1);
    }
    CanvasFill(canvas, sx - view.x, sy - view.y, tile);
    ASSERT_EQ(memory, expected);
  }
}

}  // namespace
}  // namespace veldrix::charts
