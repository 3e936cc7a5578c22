// Which tile fills a cell, wholly or mostly (ClassifyTileCell in picture_cells.h).
//
// A region filled with tile t holds t's pixels exactly, and is bounded by lines (box edges,
// arcs, radius lines). Inside one 8x8 cell the part of the region is therefore a set of
// pixels that agree with t, cut off by lines. Agreement alone proves little: an empty area
// agrees with every tile wherever the tile is dark, and a lone line agrees with a tile made of
// lines (the value axis at column 0 of its cell is one of tile 9's two lines). So the region
// is taken as the union of the rectangles of agreeing pixels that hold the tile's pattern in
// more than one row and more than one column, which a single straight line cannot fake. A
// pattern that is itself one column (tile 7) counts too when lines close the rectangle above
// and below, as a legend swatch's box does. Lines are the lit pixels no tile's region
// explains.
#include <algorithm>
#include <bit>

#include "platform/picture_cells.h"
#include "platform/tile_patterns.h"

namespace veldrix::platform {

namespace {

using RowMasks = std::array<uint8_t, 8>;  // per row, bit 7 the leftmost column

// The rows `top`..`bottom` with the columns `columns` lit: a rectangle.
struct Rectangle {
  int top = 0;
  int bottom = 0;
  uint8_t columns = 0;
};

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
  if (rest_rows >= 2 && std::popcount(rest_columns) >= 2) return true;
  if (r.bottom > r.top && (whole_rows >= 2 || std::popcount(whole_columns) >= 2)) return true;
  return std::popcount(whole_columns) == 1 && std::popcount(r.columns) >= 2 &&
         r.bottom - r.top >= 1 && RowIsLineOver(cell, r.top - 1, r.columns) &&
         RowIsLineOver(cell, r.bottom + 1, r.columns);
}

// The pixels of the cell that tile t's region covers.
RowMasks TileRegion(const CellGlyph& cell, const TilePattern& tile) {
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
        const Rectangle r{top, bottom, columns};
        if (!HoldsPattern(cell, tile, r)) continue;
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
