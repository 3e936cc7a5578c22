#include "platform/chart_rendition/chart_text.h"

#include <string_view>

#include "platform/chart_rendition/bitmap.h"
#include "platform/chart_rendition/quadrant_blocks.h"
#include "platform/codepage/cp437.h"
#include "platform/picture/picture.h"
#include "platform/picture/tile_looks.h"

namespace veldrix::platform::terminal {

namespace {

// The SGR parameters of one cell: reverse video for the chart's dark-on-light text, a tile's
// colour for its cells; nothing (the terminal's own colours) for text and lines.
std::string CellSgr(const PictureCell& cell) {
  switch (cell.kind) {
    case CellKind::kInverseText:
      return "7";
    case CellKind::kTileWhole:
    case CellKind::kTileMost:
      return std::to_string(ForegroundSgr(TileLook(cell.tile).colour));
    case CellKind::kText:
    case CellKind::kPicture:
      break;
  }
  return {};
}

}  // namespace

std::string ChartText(std::span<const uint8_t, kGraphicsBytes> snapshot, CellFont font,
                      TextColours colours) {
  const PictureCells cells = ClassifyCells(Deinterleave(snapshot), font);
  const Bitmap quadrants =
      ScaleBitmap(ChartBitmap(snapshot), 2 * kPictureCellColumns, 2 * kPictureCellRows);
  const bool coloured = colours == TextColours::kColoured;
  std::string out;
  out.reserve(static_cast<size_t>(kPictureCellRows) * (kPictureCellColumns * 4 + 8));
  for (int row = 0; row < kPictureCellRows; ++row) {
    std::string sgr;  // what the line's colours are now
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      if (coloured) {
        const std::string wanted = CellSgr(cell);
        if (wanted != sgr) {
          out += "\x1b[0" + (wanted.empty() ? std::string() : ";" + wanted) + "m";
          sgr = wanted;
        }
      }
      switch (cell.kind) {
        case CellKind::kText:
        case CellKind::kInverseText:
          out += cell.code == 0 ? std::string(" ") : Cp437ToUtf8(cell.code);
          break;
        case CellKind::kTileWhole:
        case CellKind::kTileMost:
          out += TileLook(cell.tile).glyph;
          break;
        case CellKind::kPicture:
          out += kQuadrantBlocks[QuadrantBits(quadrants, column, row)];
          break;
      }
    }
    if (!sgr.empty()) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace veldrix::platform::terminal
