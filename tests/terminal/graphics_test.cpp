// Choosing the image protocol, fitting the chart into the terminal, and the kitty and iTerm2
// images carrying our own PNG.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "charts/chart_font.h"
#include "platform/chart_rendition/graphics_render.h"
#include "platform/host/png_image.h"
#include "platform/terminal_conversation/graphics_protocol.h"

namespace veldrix::platform::terminal {
namespace {

CellFont Font() {
  return charts::ChartFont();
}

using Memory = std::array<uint8_t, kGraphicsBytes>;

// Turns the choice into a word, so that the table below can be written in words and a failure
// names the protocol.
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
  // Reached only for a value outside the enum; it equals none of the expected names, so such a
  // choice fails the comparison.
  return "?";
}

TEST(GraphicsChoice, FollowsTheAnswersTheSettingAndMultiplexers) {
  TerminalAnswers silent;  // never answered in time
  TerminalAnswers plain;   // device attributes without 4
  // This flag separates a terminal that answered without offering images from one that stayed
  // silent. TERM=foot gives symbols with the first and sixel with the second, because the name
  // counts only when no answer came.
  plain.device_attributes = true;
  TerminalAnswers sixel = plain;
  sixel.sixel = true;
  TerminalAnswers kitty = plain;
  kitty.kitty = true;
  // Copied from sixel, so both image protocols are on offer; the WezTerm case shows that kitty is
  // then preferred.
  TerminalAnswers both = sixel;
  both.kitty = true;
  struct Case {
    std::vector<std::string> env;
    TerminalAnswers answers;
    const char* protocol;
  };
  const std::string tmux = "TMUX=/tmp/tmux-0/default,1,0";
  // The cases work in pairs that differ in one thing. A kitty answer gives kitty, but symbols once
  // TMUX is set; foot in tmux gives symbols until the setting asks for sixel. The setting is read
  // without regard to case, as "Kitty" shows, and "bogus" falls back to the sixel answer.
  const Case cases[] = {
      {{"TERM=xterm-256color"}, plain, "symbols"},
      {{"TERM=xterm-256color"}, silent, "symbols"},
      {{"TERM=xterm-256color"}, sixel, "sixel"},  // xterm -ti vt340, mlterm, foot, Konsole
      {{"TERM=xterm-kitty"}, kitty, "kitty"},
      {{"TERM=xterm-256color", "TERM_PROGRAM=WezTerm"}, both, "kitty"},
      {{"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, plain, "iterm"},
      {{"TERM=linux"}, plain, "symbols"},
      {{}, silent, "symbols"},
      // No answer in time: the terminal's name.
      {{"TERM=foot"}, silent, "sixel"},
      {{"TERM=xterm-kitty"}, silent, "kitty"},
      {{"TERM=foot"}, plain, "symbols"},
      // A multiplexer answers for itself; only sixel goes through one.
      {{"TERM=screen-256color", tmux}, plain, "symbols"},  // tmux 3.3a
      {{"TERM=tmux-256color", tmux}, sixel, "sixel"},      // tmux built with sixel
      {{"TERM=xterm-kitty", tmux}, kitty, "symbols"},
      {{"TERM=foot", tmux}, silent, "symbols"},
      {{"TERM=screen"}, plain, "symbols"},
      {{"TERM=foot", "STY=1234.pts-0.host"}, silent, "symbols"},
      // The setting wins over everything; unknown values leave the choice to the answers.
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=sixel"}, plain, "sixel"},
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=Kitty"}, plain, "kitty"},
      {{"TERM=xterm-256color", "VELDRIX_GRAPHICS=iterm"}, plain, "iterm"},
      {{"TERM=xterm-kitty", "VELDRIX_GRAPHICS=symbols"}, kitty, "symbols"},
      {{"TERM=foot", tmux, "VELDRIX_GRAPHICS=sixel"}, plain, "sixel"},
      {{"TERM=xterm", "VELDRIX_GRAPHICS=bogus"}, sixel, "sixel"},
  };
  for (const Case& c : cases) {
    // Joined only for the failure message, since the cases have no names of their own.
    std::string env;
    for (const auto& e : c.env) env += e + " ";
    EXPECT_STREQ(Name(ChooseGraphics(c.env, c.answers)), c.protocol)
        << env << "answered " << c.answers.device_attributes << " sixel " << c.answers.sixel
        << " kitty " << c.answers.kitty;
  }
}

// The encoder takes nothing but the bitmap, so neither the environment nor the answers can stop
// it. ESC P is the introducer that opens a sixel image.
TEST(GraphicsChoice, SixelCanBePrintedWhateverTheTerminalIsCalled) {
  Bitmap b(640, 204);
  b.At(3, 3) = 1;
  EXPECT_NE(EncodeSixel(b).find("\x1bP"), std::string::npos);
}

TEST(ChartScaling, GrowingRepeatsAndShrinkingKeepsOnePixelLines) {
  Bitmap src(8, 4);
  for (int x = 0; x < 8; ++x) src.At(x, 2) = 1;  // a horizontal line
  src.At(5, 0) = 1;                              // a single dot
  // The factors are whole numbers here, 16 / 8 = 2 across and 12 / 4 = 3 down, so each source
  // pixel becomes a block of 2 x 3 equal pixels.
  const Bitmap grown = ScaleBitmap(src, 16, 12);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_EQ(grown.At(x, y), src.At(x / 2, y / 3)) << x << "," << y;
  }
  const Bitmap shrunk = ScaleBitmap(src, 3, 3);
  // Pixels are 0 or 1, so their sum is the number lit. It is a lower bound because source row 2
  // overlaps two of the three target rows (1.33 to 2.67 and 2.67 to 4) and the line may show in
  // both.
  int lit = 0;
  for (uint8_t v : shrunk.pixels) lit += v;
  EXPECT_GE(lit, 4) << "the line (3 pixels) and the dot survive";
  EXPECT_EQ(shrunk.At(2, 0), 1);  // the dot: x 5 of 8 lies in the third column's span 5-7
}

TEST(ChartPlacement, KeepsTheProportionsOfTheScreenAndCentres) {
  struct Case {
    TerminalGeometry geometry;
    // The rows the chart may take, which is one less than the terminal has when the last row is
    // kept free.
    int usable_rows;
    Placement want;
  };
  // clang-format off
  const Case cases[] = {
    {{25, 80, 640, 400}, 25, {0, 6, 25, 67}},      // 8 x 16 cells: 533 x 400 pixels
    {{25, 80, 0, 0}, 25, {0, 6, 25, 67}},          // 8 x 16 assumed
    {{50, 80, 640, 800}, 50, {10, 0, 30, 80}},     // tall: centred vertically
    {{25, 200, 1600, 400}, 25, {0, 66, 25, 67}},   // wide: centred across
    {{24, 80, 800, 480}, 23, {0, 9, 23, 61}},      // 10 x 20 cells, one row kept free
  };
  // clang-format on
  for (const Case& c : cases) {
    // The chart keeps a 4:3 shape in pixels, whatever the cell size. 25 rows of 16 pixels are 400
    // high, so 533 wide, or 67 columns of 8, with (80 - 67) / 2 = 6 columns to the left. In the
    // tall terminal the width is the limit: 640 wide gives 480 high, which is 30 rows starting at
    // row (50 - 30) / 2 = 10.
    const Placement p = FitInCells(c.geometry, c.usable_rows);
    SCOPED_TRACE(testing::Message() << c.geometry.columns << "x" << c.geometry.rows);
    EXPECT_EQ(p.row, c.want.row);
    EXPECT_EQ(p.column, c.want.column);
    EXPECT_EQ(p.cell_rows, c.want.cell_rows);
    EXPECT_EQ(p.cell_columns, c.want.cell_columns);
  }
}

// Joins the data of every sequence that starts with head, in order, so an image sent in several
// chunks comes back as one string. Without any such sequence the result is empty.
std::string Base64Payload(const std::string& out, const std::string& head, char end) {
  std::string payload;
  size_t at = 0;
  while ((at = out.find(head, at)) != std::string::npos) {
    // In a kitty sequence the first semicolon ends the keys and the data follows.
    at = out.find(';', at) + 1;
    // In an iTerm2 sequence that semicolon belongs to head itself, and more of them separate the
    // arguments; the data starts after the colon.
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
    // Padding and anything else outside the alphabet is skipped, so a '=' adds no bits.
    if (v < 0) continue;
    // Old bits are shifted out at the top of the unsigned value, which is harmless as at most 12
    // are still needed. "TQ==" gives 19 and 16: 19 << 6 | 16 is 1232, and 1232 >> 4 is 77, the
    // letter M; the last 4 bits are dropped.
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
  const std::vector<uint8_t> png = host::EncodePng(memory);
  const TerminalGeometry geometry{25, 80, 640, 400};

  const std::string kitty = EncodePicture(GraphicsProtocol::kKitty, memory, geometry, Font());
  EXPECT_EQ(kitty.find(kKittyDeleteAll), 0u) << "the last chart's image goes first";
  EXPECT_NE(kitty.find("a=T,f=100,q=2,C=1,c=67,r=25,"), std::string::npos);
  const std::string after_delete = kitty.substr(std::string(kKittyDeleteAll).size());
  EXPECT_EQ(FromBase64(Base64Payload(after_delete, "\x1b_G", '\x1b')), png);
  EXPECT_LT(kitty.size(), 40000u);

  const std::string iterm = EncodePicture(GraphicsProtocol::kIterm, memory, geometry, Font());
  EXPECT_NE(iterm.find("inline=1;size=" + std::to_string(png.size()) + ";width=64;height=24"),
            std::string::npos)
      << iterm.substr(0, 80);
  EXPECT_EQ(FromBase64(Base64Payload(iterm, "\x1b]1337;", '\a')), png);
}

}  // namespace
}  // namespace veldrix::platform::terminal

namespace veldrix::platform::terminal {
namespace {

TEST(ImageProtocols, EveryTerminalSizeGetsAnImageThatFitsInIt) {
  const CellFont font = charts::ChartFont();
  std::array<uint8_t, kGraphicsBytes> memory{};
  memory[0] = 0x80;
  // clang-format off
  const TerminalGeometry sizes[] = {
    {1, 1, 0, 0}, {2, 3, 0, 0}, {10, 20, 0, 0}, {25, 80, 3, 2},  // nonsense pixel sizes
    {24, 80, 0, 0}, {60, 240, 2400, 1200}, {25, 80, 640, 400},
    {25, 80, 65535, 65535}, {65535, 65535, 65535, 65535},          // absurd ones
  };
  // clang-format on
  for (const TerminalGeometry& g : sizes) {
    SCOPED_TRACE(testing::Message()
                 << g.columns << "x" << g.rows << " " << g.pixel_width << "x" << g.pixel_height);
    const SixelLayout layout = LayoutSixel(g);
    const auto [cw, ch] = CellSize(g);
    EXPECT_GT(layout.image_width, 0);
    EXPECT_LE(layout.image_width, kMaxImageWidth);
    EXPECT_LE(layout.image_height, kMaxImageHeight);
    EXPECT_EQ(layout.image_height % 6, 0);
    EXPECT_LE(layout.placement.column + layout.placement.cell_columns, std::max(g.columns, 1));
    if (g.rows >= 2 && layout.image_height >= 6 && ch >= 6) {
      EXPECT_LE(layout.placement.row + layout.placement.cell_rows, g.rows - 1)
          << "the last row stays free";
    }
    for (GraphicsProtocol p : {GraphicsProtocol::kSixel, GraphicsProtocol::kSymbols,
                               GraphicsProtocol::kKitty, GraphicsProtocol::kIterm}) {
      const std::string out = EncodePicture(p, memory, g, font);
      EXPECT_FALSE(out.empty()) << Name(p);
      EXPECT_LT(out.size(), 4u << 20) << Name(p);
    }
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal

namespace veldrix::platform::terminal {
namespace {

// The peak resident memory since the last reset, in KiB (0 where the kernel cannot tell).
long PeakKib() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // substr(6) drops the label; atol skips the blanks before the number and stops at the unit.
    if (line.starts_with("VmHWM:")) return std::atol(line.substr(6).c_str());
  }
  return 0;
}
bool ResetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  // The flush sends the write to the kernel now, so a refusal is seen in the result; otherwise it
  // would surface only when the stream closes, after the return.
  return static_cast<bool>(out.flush());
}

TEST(ImageMemory, AnAbsurdPixelSizeStaysWellUnderItsBound) {
  std::array<uint8_t, kGraphicsBytes> memory{};
  for (int i = 0; i < kGraphicsBytes; i += 5) memory[static_cast<size_t>(i)] = 0xA5;
  const TerminalGeometry absurd{25, 80, 65535, 65535};
  const SixelLayout layout = LayoutSixel(absurd);
  EXPECT_LE(layout.image_width, kMaxImageWidth);
  EXPECT_LE(layout.image_height, kMaxImageHeight);
  if (!ResetPeak() || PeakKib() == 0) GTEST_SKIP() << "the kernel does not reset the peak";
  const long before = PeakKib();
  for (GraphicsProtocol p : {GraphicsProtocol::kSixel, GraphicsProtocol::kKitty,
                             GraphicsProtocol::kIterm, GraphicsProtocol::kSymbols}) {
    EXPECT_FALSE(EncodePicture(p, memory, absurd, charts::ChartFont()).empty());
  }
  const long grown = PeakKib() - before;
  EXPECT_LT(grown, 64 * 1024) << "KiB more at the peak";
  RecordProperty("peak_growth_kib", static_cast<int>(grown));
}

}  // namespace
}  // namespace veldrix::platform::terminal
