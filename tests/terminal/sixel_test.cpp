// The sixel image the terminal gets holds exactly the chart's pixels: the bytes libchafa
// produces are decoded back (a small decoder below) and compared pixel by pixel.
#include <chafa.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/graphics_render.h"

namespace veldrix::platform::terminal {
namespace {

using Memory = std::array<uint8_t, kGraphicsBytes>;

// Decodes one DCS ... q ... ST sixel image into a bitmap: 1 where the pixel's colour is
// brighter than mid grey. Colours are given as "#n;2;r;g;b" in percent.
struct SixelImage {
  bool ok = false;
  Bitmap bitmap;
  std::string error;
};

SixelImage DecodeSixel(std::string_view s) {
  SixelImage result;
  const size_t start = s.find("\x1bP");
  if (start == std::string_view::npos) return {false, {}, "no DCS"};
  size_t i = s.find('q', start);
  if (i == std::string_view::npos) return {false, {}, "no q"};
  ++i;
  std::map<int, bool> bright;
  int colour = 0, x = 0, band = 0, width = 0, height = 0;
  std::vector<int> painted;  // colour per pixel, -1 never painted
  auto paint = [&](char d) {
    for (int bit = 0; bit < 6; ++bit) {
      const int y = band * 6 + bit;
      if ((d - '?') >> bit & 1 && x < width && y < height) painted[y * width + x] = colour;
    }
  };
  auto number = [&](int& out) {
    out = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      out = out * 10 + (s[i++] - '0');
      any = true;
    }
    return any;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\x1b') break;  // ST
    if (c == '"') {          // raster attributes: Pan;Pad;Ph;Pv
      ++i;
      int v[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        number(v[k]);
        if (i < s.size() && s[i] == ';') ++i;
      }
      width = v[2];
      height = v[3];
      painted.assign(static_cast<size_t>(width) * height, -1);
    } else if (c == '#') {
      ++i;
      number(colour);
      if (i < s.size() && s[i] == ';') {
        int v[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
          ++i;
          number(v[k]);
          if (i >= s.size() || s[i] != ';') break;
        }
        if (v[0] != 2) return {false, {}, "only RGB colours are decoded"};
        bright[colour] = v[1] + v[2] + v[3] > 150;
      }
    } else if (c == '!') {
      ++i;
      int count = 0;
      number(count);
      const char d = s[i++];
      for (int k = 0; k < count; ++k, ++x) paint(d);
    } else if (c == '$') {
      x = 0;
      ++i;
    } else if (c == '-') {
      x = 0;
      ++band;
      ++i;
    } else if (c >= '?' && c <= '~') {
      paint(c);
      ++x;
      ++i;
    } else {
      ++i;
    }
  }
  if (width <= 0 || height <= 0) return {false, {}, "no raster size"};
  result.bitmap = Bitmap(width, height);
  int unpainted = 0;
  for (int y = 0; y < height; ++y) {
    for (int px = 0; px < width; ++px) {
      const int c = painted[static_cast<size_t>(y) * width + px];
      if (c < 0) {
        ++unpainted;
        continue;
      }
      result.bitmap.At(px, y) = bright[c] ? 1 : 0;
    }
  }
  if (unpainted != 0) return {false, {}, std::to_string(unpainted) + " pixels never painted"};
  result.ok = true;
  return result;
}

// Thin lines in both directions, single pixels, and odd/even rows that differ: a resampled
// or shifted image cannot match it.
Memory TestChart() {
  Memory m{};
  auto set = [&](int x, int y) { m[(y % 2) * 8192 + (y / 2) * 80 + x / 8] |= 0x80 >> (x % 8); };
  for (int x = 0; x < 640; ++x) set(x, 0), set(x, 199), set(x, (x * 3) % 200);
  for (int y = 0; y < 200; ++y) set(0, y), set(639, y), set(317, y);
  for (int y = 1; y < 199; y += 2) set(100 + y % 7, y);
  set(5, 5);
  return m;
}

TermInfoPtr SixelTerminal() {
  GraphicsChoice choice = ChooseGraphics({"TERM=foot"});
  EXPECT_TRUE(chafa_term_info_have_seq(choice.info.get(), CHAFA_TERM_SEQ_BEGIN_SIXELS));
  return std::move(choice.info);
}

TEST(SixelOutput, DecodesToTheChartScaledByWholeMultiples) {
  const Memory memory = TestChart();
  const Bitmap chart = ChartBitmap(memory);
  const TermInfoPtr info = SixelTerminal();
  struct Case {
    TerminalGeometry geometry;
    int scale;  // pixels per chart pixel across; rows get twice as many
  };
  const Case cases[] = {
      {{27, 80, 640, 432}, 1},  // 8 x 16 cells: 640 x 402 fits above the last row
      {{60, 170, 1700, 1200}, 2},
      {{40, 90, 0, 0}, 1},  // no pixel size reported: 8 x 16 assumed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.geometry.columns << "x" << c.geometry.rows << " cells, "
                 << c.geometry.pixel_width << "x" << c.geometry.pixel_height << " px");
    const SixelLayout layout = LayoutSixel(c.geometry);
    ASSERT_EQ(layout.image_width, 640 * c.scale);
    ASSERT_EQ(layout.content_height, 400 * c.scale);
    ASSERT_EQ(layout.image_height % 6, 0);
    const std::string out = RenderChart(GraphicsProtocol::kSixel, memory, c.geometry, info.get());
    const SixelImage decoded = DecodeSixel(out);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.bitmap.width, layout.image_width);
    ASSERT_EQ(decoded.bitmap.height, layout.image_height);
    int wrong = 0;
    for (int y = 0; y < decoded.bitmap.height; ++y) {
      for (int x = 0; x < decoded.bitmap.width; ++x) {
        const int sy = y / (2 * c.scale);
        const uint8_t want = sy < 200 ? chart.At(x / c.scale, sy) : 0;  // padding is black
        wrong += decoded.bitmap.At(x, y) != want;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SixelOutput, AnOddSizedTerminalStillGetsEveryPixelOfTheScaledImage) {
  // 80 x 24 cells of 8 x 16: 640 x 368 above the last row, no room for 640 x 400.
  const Memory memory = TestChart();
  const TermInfoPtr info = SixelTerminal();
  const TerminalGeometry geometry{24, 80, 640, 384};
  const SixelLayout layout = LayoutSixel(geometry);
  EXPECT_EQ(layout.image_width, 640);
  EXPECT_LE(layout.image_height, 23 * 16);
  const Bitmap scaled = ScaleBitmap(ChartBitmap(memory), 640, layout.content_height);
  const SixelImage decoded =
      DecodeSixel(RenderChart(GraphicsProtocol::kSixel, memory, geometry, info.get()));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  Bitmap expected(layout.image_width, layout.image_height);
  std::copy(scaled.pixels.begin(), scaled.pixels.end(), expected.pixels.begin());
  EXPECT_TRUE(decoded.bitmap == expected);
  // Stretching rows never drops one: every chart row appears.
  EXPECT_GE(layout.content_height, 200);
}

TEST(SixelOutput, NothingIsPrintedWhenTheTerminalLacksSixel) {
  GraphicsChoice plain = ChooseGraphics({"TERM=xterm-256color"});
  Bitmap b(640, 204);
  EXPECT_EQ(EncodeSixel(b, plain.info.get()), "");
  // The chart then goes out as symbols instead of nothing.
  const Memory memory = TestChart();
  const std::string out =
      RenderChart(GraphicsProtocol::kSixel, memory, TerminalGeometry{}, plain.info.get());
  EXPECT_EQ(out.find("\x1bP"), std::string::npos);
  EXPECT_NE(out.find("\xe2\x96"), std::string::npos) << "block elements U+2580..U+259F";
}

}  // namespace
}  // namespace veldrix::platform::terminal
