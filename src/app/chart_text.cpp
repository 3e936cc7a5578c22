#include "app/chart_text.h"

#include <string_view>

#include "charts/chart_font.h"
#include "platform/codepage/cp437.h"
#include "platform/picture/picture_cells.h"
#include "platform/picture/tile_looks.h"
#include "platform/terminal/graphics_render.h"

namespace veldrix::app {

namespace {

using platform::CellKind;
using platform::kPictureCellColumns;
using platform::kPictureCellRows;

// Quadrant blocks by lit quadrants: bit 0 upper left, 1 upper right, 2 lower left, 3 lower right.
constexpr std::string_view kQuadrants[16] = {" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                             "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};

// The SGR parameters of one cell: reverse video for the chart's dark-on-light text, a tile's
// colour for its cells; nothing (the terminal's own colours) for text and lines.
std::string CellSgr(const platform::PictureCell& cell) {
  switch (cell.kind) {
    case CellKind::kInverseText:
      return "7";
    case CellKind::kTileWhole:
    case CellKind::kTileMost:
      return std::to_string(platform::ForegroundSgr(platform::TileLook(cell.tile).colour));
    case CellKind::kText:
    case CellKind::kPicture:
      break;
  }
  return {};
}

}  // namespace

std::string ChartText(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                      TextColours colours) {
  const platform::PictureCells cells =
      platform::ClassifyCells(platform::Deinterleave(snapshot), charts::ChartFont());
  const platform::terminal::Bitmap quadrants = platform::terminal::ScaleBitmap(
      platform::terminal::ChartBitmap(snapshot), 2 * kPictureCellColumns, 2 * kPictureCellRows);
  const bool coloured = colours == TextColours::kColoured;
  std::string out;
  out.reserve(static_cast<size_t>(kPictureCellRows) * (kPictureCellColumns * 4 + 8));
  for (int row = 0; row < kPictureCellRows; ++row) {
    std::string sgr;  // what the line's colours are now
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const platform::PictureCell& cell =
          cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      if (coloured) {
        const std::string wanted = CellSgr(cell);
        // A sequence is written only where the look changes. Its leading 0 clears the old look
        // first, or reverse video would carry over into a tile's colour.
        if (wanted != sgr) {
          out += "\x1b[0" + (wanted.empty() ? std::string() : ";" + wanted) + "m";
          sgr = wanted;
        }
      }
      switch (cell.kind) {
        case CellKind::kText:
        case CellKind::kInverseText:
          out += cell.code == 0 ? std::string(" ") : platform::Cp437ToUtf8(cell.code);
          break;
        case CellKind::kTileWhole:
        case CellKind::kTileMost:
          out += platform::TileLook(cell.tile).glyph;
          break;
        case CellKind::kPicture: {
          const int x = 2 * column, y = 2 * row;
          // Each quadrant is one bit of the index: upper left and lower right lit give 1 + 8 = 9,
          // which is "▚".
          const int bits = quadrants.At(x, y) | quadrants.At(x + 1, y) << 1 |
                           quadrants.At(x, y + 1) << 2 | quadrants.At(x + 1, y + 1) << 3;
          out += kQuadrants[bits];
          break;
        }
      }
    }
    // The reset matches sgr starting empty on the next row. In plain mode sgr stays empty, so no
    // escape is written.
    if (!sgr.empty()) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace veldrix::app
