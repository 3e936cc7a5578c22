#include "app/chart_text.h"

#include <string_view>

#include "charts/chart_font.h"
#include "platform/cp437.h"
#include "platform/picture_text.h"
#include "platform/terminal/graphics_render.h"

namespace veldrix::app {

namespace {

using platform::CellKind;
using platform::kPictureCellColumns;
using platform::kPictureCellRows;

// Quadrant blocks by lit quadrants: bit 0 upper left, 1 upper right, 2 lower left, 3 lower right.
constexpr std::string_view kQuadrants[16] = {" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                             "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};
constexpr std::string_view kReverse = "\x1b[7m";
constexpr std::string_view kReset = "\x1b[0m";

// What each cell is: the chart's own text or picture.
platform::PictureCells Cells(std::span<const uint8_t, platform::kGraphicsBytes> snapshot) {
  return platform::FindPictureText(platform::Deinterleave(snapshot), charts::ChartFont());
}

}  // namespace

std::string ChartText(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                      TextColours colours) {
  const platform::PictureCells cells = Cells(snapshot);
  const platform::terminal::Bitmap quadrants = platform::terminal::ScaleBitmap(
      platform::terminal::ChartBitmap(snapshot), 2 * kPictureCellColumns, 2 * kPictureCellRows);
  std::string out;
  out.reserve(static_cast<size_t>(kPictureCellRows) * (kPictureCellColumns * 3 + 8));
  for (int row = 0; row < kPictureCellRows; ++row) {
    bool reversed = false;
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const platform::PictureCell& cell =
          cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      const bool inverse = cell.kind == CellKind::kInverseText;
      if (colours == TextColours::kColoured && inverse != reversed) {
        out += inverse ? kReverse : kReset;
        reversed = inverse;
      }
      if (cell.kind == CellKind::kPicture) {
        const int x = 2 * column, y = 2 * row;
        const int bits = quadrants.At(x, y) | quadrants.At(x + 1, y) << 1 |
                         quadrants.At(x, y + 1) << 2 | quadrants.At(x + 1, y + 1) << 3;
        out += kQuadrants[bits];
      } else {
        out += cell.code == 0 ? std::string(" ") : platform::Cp437ToUtf8(cell.code);
      }
    }
    if (colours == TextColours::kColoured && reversed) out += kReset;
    out += '\n';
  }
  return out;
}

}  // namespace veldrix::app
