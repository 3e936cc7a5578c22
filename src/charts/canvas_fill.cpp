#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "charts/chart_screen.h"

namespace veldrix::charts {

namespace {

// One row of the region: pixels x1..x2 of row y.
struct Span {
  int y;
  int x1;
  int x2;
};

// Which pixels the region may not take: colour 1 before the fill, outside the view, or already
// in the region. Kept a byte for eight pixels, as the screen is, so that the region is found
// and painted a byte at a time: a chart fills tens of thousands of pixels, and a step per
// pixel would make drawing one take milliseconds. Rows are copied from the screen when first
// reached.
class BlockedPixels {
 public:
  BlockedPixels(const ChartScreen& screen, const PixelRect& view)
      : screen_(screen.memory().data()),
        view_(view),
        whole_width_(view.x == 0 && view.width == kScreenWidth) {
    if (whole_width_) return;
    for (int k = 0; k < kBytesPerLine; ++k) {
      outside_[k] = static_cast<uint8_t>(~PixelSpanMask(k, view.x, view.right()));
    }
  }

  uint8_t* Row(int y) {
    uint8_t* row = bits_.data() + y * kBytesPerLine;
    if (!ready_[y]) {
      ready_[y] = true;
      if (y < view_.y || y > view_.bottom()) {
        std::memset(row, 0xFF, kBytesPerLine);
      } else {
        std::memcpy(row, screen_ + PixelByteOffset(0, y), kBytesPerLine);
        if (!whole_width_) {
          for (int k = 0; k < kBytesPerLine; ++k) row[k] |= outside_[k];
        }
      }
    }
    return row;
  }
  static bool Open(const uint8_t* row, int x) { return !((row[x >> 3] >> (7 - (x & 7))) & 1); }

 private:
  const uint8_t* screen_;
  PixelRect view_;
  bool whole_width_;
  std::array<uint8_t, kBytesPerLine> outside_{};
  std::array<bool, kScreenHeight> ready_{};
  std::array<uint8_t, kScreenHeight * kBytesPerLine> bits_;
};

}  // namespace

void CanvasFill(ChartScreen& screen, double seed_x, double seed_y, const Tile& tile) {
  const double sx = screen.ScreenX(seed_x);
  const double sy = screen.ScreenY(seed_y);
  if (!std::isfinite(sx) || !std::isfinite(sy)) return;
  const PixelRect& view = screen.view();
  const double rx = std::nearbyint(sx);
  const double ry = std::nearbyint(sy);
  if (rx < view.x || rx > view.right() || ry < view.y || ry > view.bottom()) return;
  const int x0 = static_cast<int>(rx);
  const int y0 = static_cast<int>(ry);
  if (screen.Pixel(x0, y0)) return;

  // The region is found on the image as it was before the fill, span by span, then painted:
  // tile bits of 0 leave colour-0 pixels inside it, which must not open a way out of it.
  // The view lies inside the screen (CanvasView clips it).
  BlockedPixels blocked(screen, view);
  std::vector<Span> region;
  region.reserve(kScreenHeight);
  std::vector<std::pair<int, int>> pending;
  pending.reserve(64);
  pending.emplace_back(x0, y0);
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    uint8_t* row = blocked.Row(y);
    if (!BlockedPixels::Open(row, x)) continue;
    int left = x;
    while (left > 0) {
      const int l = left - 1;
      if ((l & 7) == 7 && row[l >> 3] == 0) {
        left -= 8;  // a whole open byte
      } else if (BlockedPixels::Open(row, l)) {
        left = l;
      } else {
        break;
      }
    }
    int right = x;
    while (right < kScreenWidth - 1) {
      const int r = right + 1;
      if ((r & 7) == 0 && row[r >> 3] == 0) {
        right += 8;
      } else if (BlockedPixels::Open(row, r)) {
        right = r;
      } else {
        break;
      }
    }
    for (int k = left >> 3; k <= right >> 3; ++k) row[k] |= PixelSpanMask(k, left, right);
    region.push_back({y, left, right});
    // One seed for each run of open pixels above and below the span (4-connected).
    for (const int ny : {y - 1, y + 1}) {
      if (ny < view.y || ny > view.bottom()) continue;
      const uint8_t* next = blocked.Row(ny);
      uint8_t previous_open = 0;
      for (int k = left >> 3; k <= right >> 3; ++k) {
        const uint8_t open = static_cast<uint8_t>(~next[k] & PixelSpanMask(k, left, right));
        // A run starts where the pixel to the left (the next higher bit) is not open.
        uint8_t starts = static_cast<uint8_t>(open & ~((open >> 1) | (previous_open << 7)));
        while (starts != 0) {
          int bit = 7;
          while (!((starts >> bit) & 1)) --bit;
          pending.emplace_back(8 * k + 7 - bit, ny);
          starts = static_cast<uint8_t>(starts & ~(1 << bit));
        }
        previous_open = open & 1;
      }
    }
  }
  // Anchored to the screen, not to the region, so neighbouring bars' patterns line up.
  uint8_t* memory = screen.memory().data();
  for (const Span& span : region) {
    uint8_t* row = memory + PixelByteOffset(0, span.y);
    const uint8_t pattern = tile[span.y % 8];
    for (int k = span.x1 >> 3; k <= span.x2 >> 3; ++k) {
      const uint8_t mask = PixelSpanMask(k, span.x1, span.x2);
      row[k] = static_cast<uint8_t>((row[k] & ~mask) | (pattern & mask));
    }
  }
}

}  // namespace veldrix::charts
