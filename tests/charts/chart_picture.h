// Reading the chart screen back in tests: crops as '#'/'.' rows and the text in its cells.
#pragma once

#include <string>
#include <string_view>

#include "charts/chart_font.h"
#include "charts/chart_screen.h"

namespace veldrix::testing {

// Rows of '#' (colour 1) and '.' (colour 0) for x1..x2, y1..y2, each row ending in '\n'.
inline std::string Crop(const charts::ChartScreen& screen, int x1, int y1, int x2, int y2) {
  std::string picture;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) picture += screen.Pixel(x, y) ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

// The whole screen as a binary PBM image (P4: 80 bytes a pixel row, leftmost pixel in the
// most significant bit, 1 = black), for golden files that any image viewer shows. 16 KB.
inline constexpr std::string_view kPbmHeader = "P4\n640 200\n";
inline std::string ToPbm(const charts::ChartScreen& screen) {
  std::string image(kPbmHeader);
  for (int y = 0; y < charts::kScreenHeight; ++y) {
    for (int byte = 0; byte < charts::kScreenWidth / 8; ++byte) {
      image += static_cast<char>(screen.memory()[charts::PixelByteOffset(byte * 8, y)]);
    }
  }
  return image;
}

// Pixel (x, y) of an image made by ToPbm.
inline bool PbmPixel(const std::string& image, int x, int y) {
  const size_t at = kPbmHeader.size() + static_cast<size_t>(y) * 80 + static_cast<size_t>(x / 8);
  return (static_cast<uint8_t>(image[at]) >> (7 - x % 8)) & 1;
}

// The 8 glyph rows of text cell (row, column).
inline charts::Glyph CellGlyph(const charts::ChartScreen& screen, int row, int column) {
  charts::Glyph glyph{};
  const int x = (column - 1) * 8;
  for (int line = 0; line < 8; ++line) {
    glyph[line] = screen.memory()[charts::PixelByteOffset(x, (row - 1) * 8 + line)];
  }
  return glyph;
}

// The characters of count cells from (row, column): the first code whose glyph matches each
// cell, ' ' for an empty cell, '?' for a cell that holds no glyph.
inline std::string CellText(const charts::ChartScreen& screen, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) {
    const charts::Glyph glyph = CellGlyph(screen, row, c);
    if (glyph == charts::Glyph{}) {
      text += ' ';
      continue;
    }
    char found = '?';
    for (int code = 1; code < 256; ++code) {
      if (charts::ChartFont()[code] == glyph) {
        found = static_cast<char>(code);
        break;
      }
    }
    text += found;
  }
  return text;
}

}  // namespace veldrix::testing
