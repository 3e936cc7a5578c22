#include "charts/chart_screen.h"

#include <algorithm>

namespace veldrix::charts {

TileSet BuildTilePatterns() {
  // Tile i fills bar, column segment or wedge i.
  return TileSet{{
      {},
      {128, 64, 32, 16, 8, 4, 2, 1},             // diagonal lines falling to the right
      {124, 187, 215, 239, 239, 239, 215, 56},   // mostly white, dark lattice
      {24, 36, 66, 129, 129, 66, 36, 24},        // diamonds
      {127, 191, 223, 239, 247, 251, 253, 254},  // white, dark diagonal falling to the right
      {1, 2, 4, 8, 16, 32, 64, 128},             // diagonal lines rising to the right
      {1, 125, 125, 125, 125, 125, 1, 255},      // white blocks with dark seams
      {16, 16, 16, 16, 16, 16, 16, 16},          // vertical lines every 8 pixels
      {254, 253, 251, 247, 239, 223, 191, 127},  // white, dark diagonal rising to the right
      {136, 136, 136, 136, 136, 136, 136, 136},  // vertical lines every 4 pixels
      {239, 215, 187, 125, 187, 215, 239, 255},  // white with dark diamonds
      {0, 0, 255, 0, 0, 0, 255, 0},              // horizontal lines every 4 pixel rows
      {126, 60, 90, 102, 102, 90, 60, 126},      // dense weave
  }};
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

void ChartScreen::SetView(const PixelRect& view) {
  view_ = view;
  has_view_ = true;
}

double ChartScreen::ScreenX(double x) const {
  if (window_) {
    const int width = view_.x2 - view_.x1;
    x = (x - window_->wx1) / (window_->wx2 - window_->wx1) * width;
  }
  return view_.x1 + x;
}

double ChartScreen::ScreenY(double y) const {
  if (window_) {
    const int height = view_.y2 - view_.y1;
    y = (window_->wy2 - y) / (window_->wy2 - window_->wy1) * height;
  }
  return view_.y1 + y;
}

}  // namespace veldrix::charts
