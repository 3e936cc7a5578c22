// The kind of a chart picture's cell from its pixels alone, as a table of cells: the shapes a
// chart makes where a tile meets a line (a bar's side, a boundary between two segments, a
// legend swatch in its box), and the lines that look like a tile but are none (the value axis
// is one of tile 9's columns, the frame's corner two of tile 6's seams).
#include "platform/picture/picture_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/picture/tile_patterns.h"

namespace veldrix::platform {
namespace {

// A font of two glyphs, 'A' and '7'; every other code is blank.
const std::array<CellGlyph, 256>& TestFont() {
  static const std::array<CellGlyph, 256> font = [] {
    std::array<CellGlyph, 256> f{};
    f['A'] = {0x18, 0x3C, 0x66, 0x66, 0x7E, 0x66, 0x66, 0x00};
    f['7'] = {0x7E, 0x06, 0x0C, 0x18, 0x30, 0x30, 0x30, 0x00};
    return f;
  }();
  return font;
}

const TilePattern& Tile(int t) {
  return kTilePatterns[static_cast<size_t>(t)];
}

// Rows of tile t where `mask` has 1s; `lit` rows are lines (0xFF), all else dark.
CellGlyph Compose(int t, uint8_t tile_rows_mask, uint8_t line_rows_mask) {
  CellGlyph cell{};
  for (int row = 0; row < 8; ++row) {
    const auto bit = static_cast<uint8_t>(0x80 >> row);
    if (line_rows_mask & bit) {
      cell[static_cast<size_t>(row)] = 0xFF;
    } else if (tile_rows_mask & bit) {
      cell[static_cast<size_t>(row)] = Tile(t)[static_cast<size_t>(row)];
    }
  }
  return cell;
}

// A vertical line at `column`, tile t to its right, dark to its left.
CellGlyph BarLeftSide(int t, int column) {
  CellGlyph cell{};
  const auto right = static_cast<uint8_t>(0xFF >> (column + 1));
  for (size_t row = 0; row < 8; ++row) {
    cell[row] = static_cast<uint8_t>((Tile(t)[row] & right) | (0x80 >> column));
  }
  return cell;
}

std::string Describe(const PictureCell& c) {
  const char* kinds[] = {"picture", "text", "inverse text", "tile whole", "tile most"};
  return std::string(kinds[static_cast<int>(c.kind)]) + " code " + std::to_string(c.code) +
         " tile " + std::to_string(c.tile);
}

TEST(PictureCells, EachTileWholeOrInItsSwatchIsThatTileWhateverItsPattern) {
  for (int t = 1; t <= kTileCount; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(ClassifyCell(Tile(t), TestFont()),
              (PictureCell{CellKind::kTileWhole, 0, static_cast<uint8_t>(t)}));
    // The column chart's swatch box: 12 rows (a dark row, a line, five rows of the tile, a
    // line) and fewer than 6 rows (a line, five rows, a line, a dark row).
    const PictureCell most{CellKind::kTileMost, 0, static_cast<uint8_t>(t)};
    EXPECT_EQ(ClassifyCell(Compose(t, 0b00111110, 0b01000001), TestFont()), most)
        << Describe(ClassifyCell(Compose(t, 0b00111110, 0b01000001), TestFont()));
    EXPECT_EQ(ClassifyCell(Compose(t, 0b01111100, 0b10000010), TestFont()), most)
        << Describe(ClassifyCell(Compose(t, 0b01111100, 0b10000010), TestFont()));
  }
}

TEST(PictureCells, CellsOfTextLinesAndPartTiles) {
  struct Case {
    const char* what;
    CellGlyph cell;
    PictureCell expected;
  };
  const auto most = [](int t) {
    return PictureCell{CellKind::kTileMost, 0, static_cast<uint8_t>(t)};
  };
  const PictureCell picture{};
  auto two_tiles = [](int upper, int lower, int line_row) {
    CellGlyph cell{};
    for (int row = 0; row < 8; ++row) {
      const int t = row < line_row ? upper : lower;
      cell[static_cast<size_t>(row)] =
          row == line_row ? 0xFF : kTilePatterns[static_cast<size_t>(t)][static_cast<size_t>(row)];
    }
    return cell;
  };
  CellGlyph inverse_a{};
  for (size_t row = 0; row < 8; ++row) inverse_a[row] = static_cast<uint8_t>(~TestFont()['A'][row]);
  CellGlyph axis{}, frame_corner{}, frame_top{};
  for (size_t row = 0; row < 8; ++row) {
    axis[row] = 0x80;
    frame_corner[row] = 0x21;  // the right frame's two lines at x % 8 = 2 and 7
  }
  frame_corner[5] = frame_corner[7] = 0xFF;  // and the bottom's, at rows 5 and 7
  frame_top[2] = frame_top[4] = 0xFF;        // tile 11's first line, and one more

  const Case cases[] = {
      {"empty", {}, {CellKind::kText, ' ', 0}},
      {"a glyph", TestFont()['7'], {CellKind::kText, '7', 0}},
      {"a glyph dark on light", inverse_a, {CellKind::kInverseText, 'A', 0}},
      {"bar side near the left edge", BarLeftSide(1, 1), most(1)},
      {"bar side, a dense tile", BarLeftSide(4, 2), most(4)},
      {"bar side, the weave", BarLeftSide(12, 3), most(12)},
      {"bar side with the tile on less than half", BarLeftSide(2, 5), picture},
      // Tile 7 is one column of the cell: beside a line it cannot be told from lines.
      {"bar side, vertical lines every 8", BarLeftSide(7, 0), picture},
      {"segment boundary, the upper tile larger", two_tiles(2, 3, 4), most(2)},
      {"segment boundary, the lower tile larger", two_tiles(2, 3, 3), most(3)},
      {"segment boundary between line tiles", two_tiles(11, 9, 3), most(9)},
      {"baseline under a dense bar: the tile fills 24 of 56", Compose(4, 0b11100000, 0b00010000),
       picture},
      {"the value axis, at one of tile 9's columns", axis, picture},
      {"the frame's corner, along tile 6's seams", frame_corner, picture},
      {"the frame's top, through tile 11's first line", frame_top, picture},
  };
  for (const Case& c : cases) {
    const PictureCell got = ClassifyCell(c.cell, TestFont());
    EXPECT_EQ(got, c.expected) << c.what << ": " << Describe(got);
  }
}

TEST(PictureCells, APictureIsClassifiedCellByCellInRows) {
  LinearBitmap rows{};
  auto put = [&](int row, int column, const CellGlyph& glyph) {
    for (int line = 0; line < 8; ++line) {
      rows[static_cast<size_t>((row * 8 + line) * kPictureRowBytes + column)] =
          glyph[static_cast<size_t>(line)];
    }
  };
  put(0, 79, Tile(12));
  put(24, 0, Tile(3));
  put(10, 40, TestFont()['A']);
  put(10, 41, Compose(6, 0b00111110, 0b01000001));
  const PictureCells cells = ClassifyCells(rows, TestFont());
  EXPECT_EQ(cells[79], (PictureCell{CellKind::kTileWhole, 0, 12}));
  EXPECT_EQ(cells[24 * 80], (PictureCell{CellKind::kTileWhole, 0, 3}));
  EXPECT_EQ(cells[10 * 80 + 40], (PictureCell{CellKind::kText, 'A', 0}));
  EXPECT_EQ(cells[10 * 80 + 41], (PictureCell{CellKind::kTileMost, 0, 6}));
  EXPECT_EQ(cells[1], (PictureCell{CellKind::kText, ' ', 0}));
}

}  // namespace
}  // namespace veldrix::platform
