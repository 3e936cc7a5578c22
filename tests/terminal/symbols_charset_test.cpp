// Charts drawn in characters on a terminal whose set is not UTF-8: the same cells as in UTF-8,
// each in ASCII: the chart's text as it stands, every tile as its ASCII stand-in (so the series
// stay apart), the lines and edges as ASCII shapes of their quadrants.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "charts/chart_font.h"
#include "platform/chart_rendition/output_charset.h"
#include "platform/chart_rendition/symbol_render.h"
#include "platform/codepage/cp437.h"
#include "platform/codepage/cp437_stand_ins.h"
#include "platform/picture/tile_looks.h"
#include "support/golden_chart.h"

namespace veldrix::platform::terminal {
namespace {

// The characters the output puts in each cell of a 25 x 80 terminal (cursor moves and SGR
// understood, one UTF-8 character or one byte a cell).
std::vector<std::string> Cells(const std::string& out) {
  std::vector<std::string> cells(25 * 80);
  int row = 0, column = 0;
  for (size_t i = 0; i < out.size();) {
    if (out[i] == '\x1b') {
      const size_t end = out.find_first_of("Hm", i);
      if (out[end] == 'H')
        std::sscanf(out.c_str() + i, "\x1b[%d;%dH", &row, &column), --row, --column;
      i = end + 1;
      continue;
    }
    const auto lead = static_cast<unsigned char>(out[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (row >= 0 && row < 25 && column >= 0 && column < 80)
      cells[static_cast<size_t>(row * 80 + column)] = out.substr(i, length);
    ++column;
    i += length;
  }
  return cells;
}

TEST(SymbolsInAscii, EachCellAsInUtf8InItsAsciiForm) {
  // What may stand for a character: a quadrant block's shape, a tile's stand-in, or a chart
  // font character's stand-in (a tile and a character may look alike in UTF-8: ═).
  std::multimap<std::string, char> ascii_of;
  const char* const quadrants[16] = {" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                     "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};
  for (int bits = 0; bits < 16; ++bits) ascii_of.emplace(quadrants[bits], QuadrantStandIn(bits));
  for (int tile = 1; tile <= kTileCount; ++tile)
    ascii_of.emplace(std::string(TileLook(tile).glyph), TileLook(tile).ascii);
  const OutputCharset ascii_set = OutputCharset::Ascii();
  for (int code = 0x80; code < 256; ++code)
    ascii_of.emplace(Cp437ToUtf8(static_cast<uint8_t>(code)),
                     ascii_set.Bytes(static_cast<uint8_t>(code))[0]);
  const TerminalGeometry geometry{25, 80, 0, 0};
  for (const char* name : {"chart_column.txt", "chart_bar.txt", "chart_pie_exploded.txt"}) {
    SCOPED_TRACE(name);
    const auto memory = GoldenChart(name);
    const std::string ascii = RenderSymbols(memory, geometry, charts::ChartFont(), true,
                                            OutputCharset::Named("ANSI_X3.4-1968"));
    for (char b : ascii) ASSERT_LT(static_cast<unsigned char>(b), 0x80) << "a byte >= 0x80";
    const std::vector<std::string> in_utf8 =
        Cells(RenderSymbols(memory, geometry, charts::ChartFont()));
    const std::vector<std::string> in_ascii = Cells(ascii);
    int tiles = 0;
    for (size_t i = 0; i < in_utf8.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << i / 80 << " column " << i % 80);
      ASSERT_EQ(in_ascii[i].size(), 1u) << "one cell for one cell";
      const std::string& shown = in_utf8[i];
      if (shown.size() == 1) {
        EXPECT_EQ(in_ascii[i], shown) << "the chart's text";
        continue;
      }
      const auto [first, last] = ascii_of.equal_range(shown);
      bool stands_for_it = false;
      for (auto it = first; it != last; ++it) stands_for_it |= it->second == in_ascii[i][0];
      EXPECT_TRUE(stands_for_it) << shown << " shown as " << in_ascii[i];
      for (int tile = 1; tile <= kTileCount; ++tile)
        tiles += shown == TileLook(tile).glyph && in_ascii[i][0] == TileLook(tile).ascii;
    }
    EXPECT_GT(tiles, 0) << "the chart's tiles were drawn";
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
