// The chart as a 1-bit bitmap of any size, and its scaling: what every rendition of the chart
// in a terminal or as text starts from (the images, the symbols, the quadrant blocks).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform::terminal {

// A 1-bit picture of any size, one byte (0 or 1) per pixel, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;
};

// The graphics memory (PC layout) as a 640 x 200 bitmap.
Bitmap ChartBitmap(std::span<const uint8_t, kGraphicsBytes> memory);

// Scales to width x height. Growing repeats pixels; shrinking sets a pixel when any source
// pixel it covers is set, so a one-pixel line never disappears.
Bitmap ScaleBitmap(const Bitmap& source, int width, int height);

}  // namespace veldrix::platform::terminal
