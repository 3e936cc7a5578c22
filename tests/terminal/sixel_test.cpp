// The sixel image the terminal gets holds exactly the chart's pixels: the bytes libchafa
// produces are decoded back (a small decoder below) and compared pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "charts/chart_font.h"
#include "platform/chart_rendition/graphics_render.h"
#include "platform/picture/picture.h"
#include "platform/terminal_conversation/graphics_protocol.h"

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

// The chart as the sixel image should show it: width x height at 4:3 (columns and rows
// repeated, never dropped), black below to the band boundary.
Bitmap Expected(const Bitmap& chart, const SixelLayout& layout) {
  Bitmap want(layout.image_width, layout.image_height);
  for (int y = 0; y < layout.content_height; ++y) {
    for (int x = 0; x < layout.image_width; ++x) {
      want.At(x, y) =
          chart.At(x * 640 / layout.image_width, PictureRowFor(y, layout.content_height));
    }
  }
  return want;
}

TEST(SixelOutput, DecodesToTheChartAtFourToThree) {
  const Memory memory = TestChart();
  const Bitmap chart = ChartBitmap(memory);
  struct Case {
    TerminalGeometry geometry;
    int width;  // of the image, pixels
  };
  const Case cases[] = {
      {{40, 90, 0, 0}, 640},          // no pixel size reported: 8 x 16 assumed; 640 x 480
      {{60, 170, 1700, 1200}, 1280},  // 10 x 20 cells: twice that
      {{27, 80, 640, 432}, 552},      // 8 x 16 cells, 26 rows above the last: 552 x 414
      {{24, 80, 640, 384}, 488},      // 80 x 24: 488 x 366, still every row of the chart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.geometry.columns << "x" << c.geometry.rows << " cells, "
                 << c.geometry.pixel_width << "x" << c.geometry.pixel_height << " px");
    const SixelLayout layout = LayoutSixel(c.geometry);
    ASSERT_EQ(layout.image_width, c.width);
    EXPECT_NEAR(static_cast<double>(layout.content_height) / layout.image_width, 0.75, 0.01);
    EXPECT_GE(layout.content_height, 200) << "no row of the chart is dropped";
    ASSERT_EQ(layout.image_height % 6, 0);
    const std::string out =
        EncodePicture(GraphicsProtocol::kSixel, memory, c.geometry, charts::ChartFont());
    const SixelImage decoded = DecodeSixel(out);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.bitmap.width, layout.image_width);
    ASSERT_EQ(decoded.bitmap.height, layout.image_height);
    Bitmap want(layout.image_width, layout.image_height);
    const Bitmap scaled = ScaleBitmap(chart, layout.image_width, layout.content_height);
    std::copy(scaled.pixels.begin(), scaled.pixels.end(), want.pixels.begin());
    // At whole multiples every pixel is plainly repeated.
    if (c.width % 640 == 0) {
      EXPECT_TRUE(want == Expected(chart, layout));
    }
    int wrong = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) {
      wrong += decoded.bitmap.pixels[i] != want.pixels[i];
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
