#include "platform/chart_rendition/bitmap.h"

#include <algorithm>

#include "platform/picture/picture.h"

namespace veldrix::platform::terminal {

Bitmap ChartBitmap(std::span<const uint8_t, kGraphicsBytes> memory) {
  const LinearBitmap linear = Deinterleave(memory);
  Bitmap b(kGraphicsWidth, kGraphicsHeight);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      b.At(x, y) = (linear[y * kPictureRowBytes + x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return b;
}

Bitmap ScaleBitmap(const Bitmap& source, int width, int height) {
  Bitmap out(std::max(width, 0), std::max(height, 0));
  if (source.width <= 0 || source.height <= 0) return out;
  // Source span of each output column: [first, last), at least one pixel wide.
  std::vector<int> x0(out.width), x1(out.width);
  for (int x = 0; x < out.width; ++x) {
    x0[x] = static_cast<int>(static_cast<int64_t>(x) * source.width / out.width);
    x1[x] = std::max(x0[x] + 1,
                     static_cast<int>(static_cast<int64_t>(x + 1) * source.width / out.width));
  }
  for (int y = 0; y < out.height; ++y) {
    const int y0 = static_cast<int>(static_cast<int64_t>(y) * source.height / out.height);
    const int y1 = std::max(
        y0 + 1, static_cast<int>(static_cast<int64_t>(y + 1) * source.height / out.height));
    for (int x = 0; x < out.width; ++x) {
      uint8_t v = 0;
      for (int sy = y0; sy < y1 && !v; ++sy) {
        for (int sx = x0[x]; sx < x1[x] && !v; ++sx) v = source.At(sx, sy);
      }
      out.At(x, y) = v;
    }
  }
  return out;
}

}  // namespace veldrix::platform::terminal
