#include "charts/chart_screen.h"

#include <algorithm>

namespace veldrix::charts {

TileSet ChartTiles() {
  return platform::kTilePatterns;
}

bool ChartScreen::Pixel(int x, int y) const {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return false;
  return (memory_[PixelByteOffset(x, y)] >> (7 - x % 8)) & 1;
}

void ChartScreen::SetPixel(int x, int y, bool colour1) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  uint8_t& byte = memory_[PixelByteOffset(x, y)];
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  byte = colour1 ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

void ChartScreen::SetSpan(int y, int x1, int x2, bool colour1) {
  if (y < 0 || y >= kScreenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  uint8_t* row = memory_.data() + PixelByteOffset(0, y);
  // The x1 <= x2 test makes a span that clipping has emptied paint nothing, even when both ends
  // share a byte.
  for (int k = x1 >> 3; k <= x2 >> 3 && x1 <= x2; ++k) {
    const uint8_t mask = PixelSpanMask(k, x1, x2);
    row[k] = colour1 ? static_cast<uint8_t>(row[k] | mask) : static_cast<uint8_t>(row[k] & ~mask);
  }
}

void ChartScreen::SetView(const PixelRect& view) {
  view_ = view;
  has_view_ = true;
}

double ChartScreen::ScreenX(double x) const {
  if (window_) {
    const int width = view_.width - 1;
    x = (x - window_->wx1) / (window_->wx2 - window_->wx1) * width;
  }
  return view_.x + x;
}

double ChartScreen::ScreenY(double y) const {
  if (window_) {
    const int height = view_.height - 1;
    y = (window_->wy2 - y) / (window_->wy2 - window_->wy1) * height;
  }
  return view_.y + y;
}

}  // namespace veldrix::charts
