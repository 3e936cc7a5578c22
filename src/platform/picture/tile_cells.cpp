// Which tile fills a cell, wholly or mostly (ClassifyTileCell in picture_cells.h).
//
// A region filled with tile t holds t's pixels exactly, and is bounded by lines (box edges,
// arcs, radius lines). Inside one 8x8 cell the part of the region is therefore a set of
// pixels that agree with t, cut off by lines. Agreement alone proves little: an empty area
// agrees with every tile wherever the tile is dark, and a lone line agrees with a tile made of
// lines (the value axis at column 0 of its cell is one of tile 9's two lines). So the region
// is taken as the union of the rectangles of agreeing pixels that a fill could have made (no
// dark pixel outside them touches them) and that hold the tile's pattern in more than one row
// and more than one column, which a single straight line cannot fake. A pattern that is
// itself one column (tile 7) counts too when lines close the rectangle above and below, as a
// legend swatch's box does. Lines are the lit pixels no tile's region explains.
#include <array>
#include <bit>
#include <cstdint>

#include "platform/picture/picture_cells.h"
#include "platform/picture/tile_patterns.h"

namespace veldrix::platform {

namespace {

using RowMasks = std::array<uint8_t, 8>;  // per row, bit 7 the leftmost column

// The rows `top`..`bottom` with the columns `columns` lit: a rectangle.
struct Rectangle {
  int top = 0;
  int bottom = 0;
  uint8_t columns = 0;
};

constexpr bool TwoOrMore(uint8_t bits) {
  return (bits & (bits - 1)) != 0;
}

bool RowIsLineOver(const CellGlyph& cell, int row, uint8_t columns) {
  return row >= 0 && row < 8 && (cell[static_cast<size_t>(row)] & columns) == columns;
}

// The tile's pattern is seen in the rectangle, not only lines through it. The tile's pixels
// that form whole rows or whole columns of the rectangle could be lines; the rest must show
// the pattern in two rows and two columns. Failing that, two parallel whole rows or columns
// are the tile's own lines (tiles 9 and 11: two frame lines are never at the tile's
// spacing), and a single column is tile 7's when lines close the rectangle above and below.
bool HoldsPattern(const CellGlyph& cell, const TilePattern& tile, const Rectangle& r) {
  uint8_t whole_columns = r.columns;
  int whole_rows = 0;
  for (int row = r.top; row <= r.bottom; ++row) {
    const uint8_t lit = tile[static_cast<size_t>(row)] & r.columns;
    whole_columns &= lit;
    whole_rows += lit == r.columns;
  }
  int rest_rows = 0;
  uint8_t rest_columns = 0;
  for (int row = r.top; row <= r.bottom; ++row) {
    const uint8_t lit = tile[static_cast<size_t>(row)] & r.columns;
    if (lit == r.columns) continue;
    const auto rest = static_cast<uint8_t>(lit & ~whole_columns);
    rest_rows += rest != 0;
    rest_columns |= rest;
  }
  if (rest_rows >= 2 && TwoOrMore(rest_columns)) return true;
  if (r.bottom > r.top && (whole_rows >= 2 || TwoOrMore(whole_columns))) return true;
  return whole_columns != 0 && !TwoOrMore(whole_columns) && TwoOrMore(r.columns) &&
         r.bottom - r.top >= 1 && RowIsLineOver(cell, r.top - 1, r.columns) &&
         RowIsLineOver(cell, r.bottom + 1, r.columns);
}

// Keeps of `inside` only what a fill could have left: a fill takes every dark pixel it can
// reach, so a region's neighbours (within the cell) are lit or in the region. Pixels next to
// a dark pixel outside it go, until none is left; an empty area that happens to agree with
// the tile, and the lines along it, go with them.
void CloseAgainstDarkPixels(const CellGlyph& cell, RowMasks& inside) {
  // Row 0 in the top byte, the leftmost column in each byte's top bit.
  auto pack = [](const auto& rows) {
    uint64_t bits = 0;
    for (uint8_t row : rows) bits = bits << 8 | row;
    return bits;
  };
  constexpr uint64_t kLeftColumn = 0x8080808080808080;
  constexpr uint64_t kRightColumn = 0x0101010101010101;
  const uint64_t lit = pack(cell);
  uint64_t kept = pack(inside);
  for (;;) {
    const uint64_t outside_dark = ~lit & ~kept;
    // Pixels whose left, right, upper or lower neighbour is dark and outside.
    const uint64_t touched = (outside_dark >> 1 & ~kLeftColumn) |
                             (outside_dark << 1 & ~kRightColumn) | outside_dark << 8 |
                             outside_dark >> 8;
    if ((kept & touched) == 0) break;
    kept &= ~touched;
  }
  for (int row = 7; row >= 0; --row, kept >>= 8) {
    inside[static_cast<size_t>(row)] = static_cast<uint8_t>(kept & 0xFF);
  }
}

// The pixels of the cell that tile t's region covers.
RowMasks TileRegion(const CellGlyph& cell, const TilePattern& tile) {
  // No region holds the pattern without the tile's lit pixels in two rows.
  int rows_with_lit = 0;
  for (size_t row = 0; row < 8; ++row) rows_with_lit += (cell[row] & tile[row]) != 0;
  if (rows_with_lit < 2) return {};
  // A row or column lit from edge to edge is a line, unless the tile has it too: a dense
  // tile agrees with most of a line's pixels and would otherwise take it into its region.
  uint8_t cell_columns = 0xFF, tile_columns = 0xFF;
  for (size_t row = 0; row < 8; ++row) {
    cell_columns &= cell[row];
    tile_columns &= tile[row];
  }
  const auto line_columns = static_cast<uint8_t>(cell_columns & ~tile_columns);
  RowMasks agree{};
  for (size_t row = 0; row < 8; ++row) {
    const bool line_row = cell[row] == 0xFF && tile[row] != 0xFF;
    agree[row] = line_row ? 0 : static_cast<uint8_t>(~(cell[row] ^ tile[row]) & ~line_columns);
  }
  CloseAgainstDarkPixels(cell, agree);
  RowMasks region{};
  for (int top = 0; top < 8; ++top) {
    uint8_t band = 0xFF;
    for (int bottom = top; bottom < 8 && band != 0; ++bottom) {
      band &= agree[static_cast<size_t>(bottom)];
      // Each run of agreeing columns across the band is one rectangle.
      for (uint8_t rest = band; rest != 0;) {
        const int first = std::countl_zero(rest);  // leftmost column of the run
        const int length = std::countl_one(static_cast<uint8_t>(rest << first));
        const auto columns = static_cast<uint8_t>((0xFF >> first) & ~(0xFF >> (first + length)));
        rest = static_cast<uint8_t>(rest & ~columns);
        bool covered = true;
        for (int row = top; row <= bottom && covered; ++row) {
          covered = (region[static_cast<size_t>(row)] & columns) == columns;
        }
        const Rectangle r{top, bottom, columns};
        if (covered || !HoldsPattern(cell, tile, r)) continue;
        for (int row = top; row <= bottom; ++row) region[static_cast<size_t>(row)] |= columns;
      }
    }
  }
  return region;
}

int Count(const RowMasks& masks) {
  int n = 0;
  for (uint8_t m : masks) n += std::popcount(m);
  return n;
}

}  // namespace

PictureCell ClassifyTileCell(const CellGlyph& cell) {
  for (int t = 1; t <= kTileCount; ++t) {
    if (cell == kTilePatterns[static_cast<size_t>(t)]) {
      return {CellKind::kTileWhole, 0, static_cast<uint8_t>(t)};
    }
  }
  RowMasks explained{};
  int best = 0, best_size = 0;
  for (int t = 1; t <= kTileCount; ++t) {
    const RowMasks region = TileRegion(cell, kTilePatterns[static_cast<size_t>(t)]);
    const int size = Count(region);
    if (size == 0) continue;
    for (size_t row = 0; row < 8; ++row) explained[row] |= region[row];
    if (size > best_size) {
      best = t;
      best_size = size;
    }
  }
  if (best == 0) return {};
  int lines = 0;
  for (size_t row = 0; row < 8; ++row) {
    lines += std::popcount(static_cast<uint8_t>(cell[row] & ~explained[row]));
  }
  if (2 * best_size < 64 - lines) return {};
  return {CellKind::kTileMost, 0, static_cast<uint8_t>(best)};
}

}  // namespace veldrix::platform
