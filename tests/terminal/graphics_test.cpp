// Choosing the image protocol, fitting the chart into the terminal, and the kitty and iTerm2
// images carrying our own PNG.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/graphics_render.h"
#include "platform/terminal/png_image.h"

namespace veldrix::platform::terminal {
namespace {

using Memory = std::array<uint8_t, kGraphicsBytes>;

const char* Name(GraphicsProtocol p) {
  switch (p) {
    case GraphicsProtocol::kSixel:
      return "sixel";
    case GraphicsProtocol::kKitty:
      return "kitty";
    case GraphicsProtocol::kIterm:
      return "iterm";
    case GraphicsProtocol::kSymbols:
      return "symbols";
  }
  return "?";
}

TEST(GraphicsChoice, FollowsTheTerminalTheSettingAndMultiplexers) {
  struct Case {
    std::vector<std::string> env;
    const char* protocol;
  };
  const Case cases[] = {
      {{"TERM=xterm-256color", "COLORTERM=truecolor"}, "symbols"},
      {{"TERM=xterm-kitty"}, "kitty"},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, "iterm"},
      {{"TERM=foot"}, "sixel"},
      {{"TERM=mlterm"}, "sixel"},
      {{"TERM=linux"}, "symbols"},
      {{}, "symbols"},
      // libchafa still reports the outer terminal's images inside tmux; tmux would eat them.
      {{"TERM=xterm-kitty", "TMUX=/tmp/tmux-0/default,1,0"}, "symbols"},
      {{"TERM=foot", "TMUX=/tmp/tmux-0/default,1,0"}, "symbols"},
      {{"TERM=screen-256color"}, "symbols"},
      {{"TERM=foot", "STY=1234.pts-0.host"}, "symbols"},
      // The setting wins over detection, tmux included; unknown values leave detection on.
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=sixel"}, "sixel"},
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=Kitty"}, "kitty"},
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=iterm"}, "iterm"},
      {{"TERM=xterm-kitty", "VELDRIX_GRAPHICS=symbols"}, "symbols"},
      {{"TERM=foot", "TMUX=x", "VELDRIX_GRAPHICS=sixel"}, "sixel"},
      {{"TERM=foot", "VELDRIX_GRAPHICS=bogus"}, "sixel"},
  };
  for (const Case& c : cases) {
    std::string env;
    for (const auto& e : c.env) env += e + " ";
    EXPECT_STREQ(Name(ChooseGraphics(c.env).protocol), c.protocol) << env;
  }
}

TEST(GraphicsChoice, ForcedSixelOnAPlainXtermCanBePrinted) {
  GraphicsChoice choice = ChooseGraphics({"TERM=xterm-256color", "VELDRIX_GRAPHICS=sixel"});
  Bitmap b(640, 204);
  b.At(3, 3) = 1;
  EXPECT_NE(EncodeSixel(b, choice.info.get()).find("\x1bP"), std::string::npos);
}

TEST(ChartScaling, GrowingRepeatsAndShrinkingKeepsOnePixelLines) {
  Bitmap src(8, 4);
  for (int x = 0; x < 8; ++x) src.At(x, 2) = 1;  // a horizontal line
  src.At(5, 0) = 1;                              // a single dot
  const Bitmap grown = ScaleBitmap(src, 16, 12);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(grown.At(x, y), src.At(x / 2, y / 3)) << x << "," << y;
  }
  const Bitmap shrunk = ScaleBitmap(src, 3, 3);
  int lit = 0;
  for (uint8_t v : shrunk.pixels) lit += v;
  EXPECT_GE(lit, 4) << "the line (3 pixels) and the dot survive";
  EXPECT_EQ(shrunk.At(2, 0), 1);  // the dot: x 5 of 8 lies in the third column's span 5-7
}

TEST(ChartPlacement, KeepsTheProportionsOfTallPixelsAndCentres) {
  struct Case {
    TerminalGeometry geometry;
    int usable_rows;
    Placement want;
  };
  // clang-format off
  const Case cases[] = {
    {{25, 80, 640, 400}, 25, {0, 0, 25, 80}},      // 8 x 16 cells: exactly 80 x 25
    {{25, 80, 0, 0}, 25, {0, 0, 25, 80}},          // 8 x 16 assumed
    {{50, 80, 640, 800}, 50, {12, 0, 25, 80}},     // tall: centred vertically
    {{25, 200, 1600, 400}, 25, {0, 60, 25, 80}},   // wide: centred across
    {{24, 80, 800, 480}, 23, {0, 3, 23, 74}},      // 10 x 20 cells, one row kept free
  };
  // clang-format on
  for (const Case& c : cases) {
    const Placement p = FitInCells(c.geometry, c.usable_rows);
    SCOPED_TRACE(testing::Message() << c.geometry.columns << "x" << c.geometry.rows);
    EXPECT_EQ(p.row, c.want.row);
    EXPECT_EQ(p.column, c.want.column);
    EXPECT_EQ(p.cell_rows, c.want.cell_rows);
    EXPECT_EQ(p.cell_columns, c.want.cell_columns);
  }
}

std::string Base64Payload(const std::string& out, const std::string& head, char end) {
  std::string payload;
  size_t at = 0;
  while ((at = out.find(head, at)) != std::string::npos) {
    at = out.find(';', at) + 1;
    if (head == "\x1b]1337;") at = out.find(':', at) + 1;
    const size_t stop = out.find(end, at);
    payload += out.substr(at, stop - at);
    at = stop;
  }
  return payload;
}

std::vector<uint8_t> FromBase64(const std::string& s) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
  };
  std::vector<uint8_t> out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    const int v = value(c);
    if (v < 0) continue;
    acc = acc << 6 | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  return out;
}

TEST(ImageProtocols, KittyAndItermCarryOurPngAndSayWhereItGoes) {
  Memory memory{};
  for (int i = 0; i < kGraphicsBytes; i += 3) memory[i] = static_cast<uint8_t>(i * 37);
  const std::vector<uint8_t> png = EncodePng(memory);
  const TerminalGeometry geometry{25, 80, 640, 400};

  const std::string kitty = RenderChart(GraphicsProtocol::kKitty, memory, geometry, nullptr);
  EXPECT_EQ(kitty.find(kKittyDeleteAll), 0u) << "the last chart's image goes first";
  EXPECT_NE(kitty.find("a=T,f=100,q=2,C=1,c=80,r=25,"), std::string::npos);
  const std::string after_delete = kitty.substr(std::string(kKittyDeleteAll).size());
  EXPECT_EQ(FromBase64(Base64Payload(after_delete, "\x1b_G", '\x1b')), png);
  EXPECT_LT(kitty.size(), 40000u);

  const std::string iterm = RenderChart(GraphicsProtocol::kIterm, memory, geometry, nullptr);
  EXPECT_NE(iterm.find("inline=1;size=" + std::to_string(png.size()) + ";width=77;height=24"),
            std::string::npos)
      << iterm.substr(0, 80);
  EXPECT_EQ(FromBase64(Base64Payload(iterm, "\x1b]1337;", '\a')), png);
}

}  // namespace
}  // namespace veldrix::platform::terminal

namespace veldrix::platform::terminal {
namespace {

TEST(ImageProtocols, EveryTerminalSizeGetsAnImageThatFitsInIt) {
  std::array<uint8_t, kGraphicsBytes> memory{};
  memory[0] = 0x80;
  GraphicsChoice sixel = ChooseGraphics({"TERM=foot"});
  // clang-format off
  const TerminalGeometry sizes[] = {
    {1, 1, 0, 0}, {2, 3, 0, 0}, {10, 20, 0, 0}, {25, 80, 3, 2},  // nonsense pixel sizes
    {24, 80, 0, 0}, {60, 240, 2400, 1200}, {25, 80, 640, 400},
  };
  // clang-format on
  for (const TerminalGeometry& g : sizes) {
    SCOPED_TRACE(testing::Message()
                 << g.columns << "x" << g.rows << " " << g.pixel_width << "x" << g.pixel_height);
    const SixelLayout layout = LayoutSixel(g);
    int cw = 0, ch = 0;
    CellSize(g, cw, ch);
    EXPECT_GT(layout.image_width, 0);
    EXPECT_EQ(layout.image_height % 6, 0);
    EXPECT_LE(layout.placement.column + layout.placement.cell_columns, std::max(g.columns, 1));
    if (g.rows >= 2 && layout.image_height >= 6 && ch >= 6) {
      EXPECT_LE(layout.placement.row + layout.placement.cell_rows, g.rows - 1)
          << "the last row stays free";
    }
    for (GraphicsProtocol p : {GraphicsProtocol::kSixel, GraphicsProtocol::kSymbols,
                               GraphicsProtocol::kKitty, GraphicsProtocol::kIterm}) {
      EXPECT_FALSE(RenderChart(p, memory, g, sixel.info.get()).empty()) << Name(p);
    }
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
