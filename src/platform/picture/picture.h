// The chart picture as people see it. The 640x200 graphics memory was made for a 4:3 screen,
// where each pixel is 2.4 times as tall as it is wide (arcs use a vertical radius of r x 107/256
// so that a pie is round there). Whatever shows the picture to a person stretches its rows to
// 640x480; the graphics memory and the snapshot file keep the PC layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform {

inline constexpr int kPictureRowBytes = kGraphicsWidth / 8;              // 80
inline constexpr int kLinearBytes = kPictureRowBytes * kGraphicsHeight;  // 16000
inline constexpr int kOddLinesOffset = 8192;
inline constexpr int kScreenHeight4x3 = kGraphicsWidth * 3 / 4;  // 480

// A rectangle of pixels: its top-left corner and its size. The chart's view and the picture's
// place in a window alike.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  constexpr int right() const { return x + width - 1; }    // the last column inside
  constexpr int bottom() const { return y + height - 1; }  // the last row inside
  constexpr bool Contains(int px, int py) const {
    return px >= x && px <= right() && py >= y && py <= bottom();
  }
  bool operator==(const PixelRect&) const = default;
};

// 200 rows of 80 bytes, top row first, leftmost pixel in bit 7.
using LinearBitmap = std::array<uint8_t, kLinearBytes>;

// Even scan lines come from bytes 0-8191, odd ones from 8192; the unused tails are dropped.
LinearBitmap Deinterleave(std::span<const uint8_t, kGraphicsBytes> memory);

// The picture row that row y of a view out_height rows tall shows. With out_height >= 200 every
// picture row is shown by at least one view row, so no row is ever dropped.
constexpr int PictureRowFor(int y, int out_height) {
  return static_cast<int>(static_cast<int64_t>(y) * kGraphicsHeight / out_height);
}

// The picture at 4:3: 480 rows of 80 bytes, each picture row shown 2 or 3 times.
std::vector<uint8_t> StretchTo4x3(const LinearBitmap& rows);

}  // namespace veldrix::platform
