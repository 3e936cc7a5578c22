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
