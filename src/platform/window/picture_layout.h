// Where the screen goes in a window of any size, and how its pixels are scaled there.
//
// Both screens are shown at the 4:3 of the monitor they were made for: the 720x400 text screen
// as 720x540, the 640x200 chart screen as 640x480 (each row shown 2 or 3 times, as
// platform/picture/picture.h says). When the window has room, the 4:3 picture is scaled by the
// largest whole number that fits, so that every pixel column keeps the same width; a smaller window
// gets the largest 4:3 rectangle that fits; so does a full screen, which the picture fills at
// 4:3 whatever the display's shape. The rest of the window is the margin, in the border colour.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture/picture.h"

namespace veldrix::platform::window {

using platform::PixelRect;

// The 4:3 size a screen is shown at, unscaled.
struct BaseSize {
  int width = 0;
  int height = 0;
};
inline constexpr BaseSize kTextBase{720, 540};
inline constexpr BaseSize kGraphicsBase{640, 480};

// kWholeMultiple: a window, scaled by a whole number where it has room; kFill: full screen.
enum class PictureFit { kWholeMultiple, kFill };

// The picture's place in a window of window_width x window_height pixels, centred.
PixelRect FitPicture(int window_width, int window_height, BaseSize base,
                     PictureFit fit = PictureFit::kWholeMultiple);

// The source pixel shown at offset `at` of `shown` pixels, for a source `source` pixels long:
// rounded down, so that with shown >= source no source pixel is ever dropped.
constexpr int SourcePixelFor(int at, int shown, int source) {
  return static_cast<int>(static_cast<int64_t>(at) * source / shown);
}

// A source image of colour numbers, width x height, one byte a pixel.
struct IndexedImage {
  std::span<const uint8_t> pixels;
  int width = 0;
  int height = 0;
};

// One window row (y, in window pixels) of the frame: the margin in `margin`, the picture in
// `picture` scaled from `image`, colours from `palette` (0xAARRGGBB). `out` is one row of the
// window, window_width pixels.
void DrawFrameRow(const IndexedImage& image, PixelRect picture, uint32_t margin,
                  std::span<const uint32_t, 16> palette, int y, std::span<uint32_t> out);

}  // namespace veldrix::platform::window
