#include "platform/chart_rendition/quadrant_blocks.h"

#include "platform/chart_rendition/bitmap.h"

namespace veldrix::platform::terminal {

int QuadrantBits(const Bitmap& quadrants, int x, int y) {
  const int qx = 2 * x, qy = 2 * y;
  return quadrants.At(qx, qy) | quadrants.At(qx + 1, qy) << 1 | quadrants.At(qx, qy + 1) << 2 |
         quadrants.At(qx + 1, qy + 1) << 3;
}

}  // namespace veldrix::platform::terminal
