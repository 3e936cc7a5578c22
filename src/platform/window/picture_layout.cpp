#include "platform/window/picture_layout.h"

#include <algorithm>

namespace veldrix::platform::window {

PixelRect FitPicture(int window_width, int window_height, BaseSize base, PictureFit fit) {
  int width = 0;
  int height = 0;
  if (fit == PictureFit::kWholeMultiple && window_width >= base.width &&
      window_height >= base.height) {
    const int scale = std::min(window_width / base.width, window_height / base.height);
    width = base.width * scale;
    height = base.height * scale;
  } else {
    width = std::min(window_width, window_height * 4 / 3);
    height = width * 3 / 4;
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  return PixelRect{(window_width - width) / 2, (window_height - height) / 2, width, height};
}

void DrawFrameRow(const IndexedImage& image, PixelRect picture, uint32_t margin,
                  std::span<const uint32_t, 16> palette, int y, std::span<uint32_t> out) {
  const int width = static_cast<int>(out.size());
  if (y < picture.y || y >= picture.y + picture.height) {
    std::fill(out.begin(), out.end(), margin);
    return;
  }
  const int source_row = SourcePixelFor(y - picture.y, picture.height, image.height);
  const uint8_t* row =
      image.pixels.data() + static_cast<size_t>(source_row) * static_cast<size_t>(image.width);
  const int left = std::clamp(picture.x, 0, width);
  const int right = std::clamp(picture.x + picture.width, 0, width);
  std::fill(out.begin(), out.begin() + left, margin);
  for (int x = left; x < right; ++x) {
    const int source = SourcePixelFor(x - picture.x, picture.width, image.width);
    // The mask keeps the index inside the 16-entry palette whatever the pixel byte holds.
    out[static_cast<size_t>(x)] = palette[row[source] & 15];
  }
  std::fill(out.begin() + right, out.end(), margin);
}

}  // namespace veldrix::platform::window
