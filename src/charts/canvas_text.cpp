#include <string_view>

#include "charts/chart_font.h"
#include "charts/chart_screen.h"

namespace veldrix::charts {

void CanvasText(ChartScreen& screen, int row, int column, std::string_view text) {
  if (row < 1 || row > 25) return;
  const auto& font = ChartFont();
  for (size_t i = 0; i < text.size(); ++i) {
    const long c = column + static_cast<long>(i);
    if (c > 80) break;
    if (c < 1) continue;
    // Text cells are byte-aligned, so a glyph row is one byte of screen memory.
    const Glyph& glyph = font[static_cast<unsigned char>(text[i])];
    const int x = static_cast<int>(c - 1) * 8;
    for (int line = 0; line < 8; ++line) {
      const int y = (row - 1) * 8 + line;
      screen.memory()[PixelByteOffset(x, y)] = glyph[line];
    }
  }
}

}  // namespace veldrix::charts
