#include "charts/canvas_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace veldrix::charts::raster {

namespace {

// Far enough that a line cut back to this box keeps the same pixels on the screen, near enough
// that the coordinates fit an int and the pixel walk stays short.
constexpr double kFar = 4096;

bool Inside(double v) {
  return v >= -kFar && v <= kFar;
}

// Cuts the segment to the box [-kFar, kFar] in both axes (Liang-Barsky). False when nothing
// of it is left.
bool ClipToFarBox(double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double t0 = 0;
  double t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kFar, kFar - x1, y1 + kFar, kFar - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const double ox = x1;
  const double oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

}  // namespace

void PlotInView(ChartScreen& screen, int x, int y) {
  const PixelRect& view = screen.view();
  if (!view.Contains(x, y)) return;
  screen.SetPixel(x, y, true);
}

void Line(ChartScreen& screen, double x1, double y1, double x2, double y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    return;
  }
  if (!Inside(x1) || !Inside(y1) || !Inside(x2) || !Inside(y2)) {
    if (!ClipToFarBox(x1, y1, x2, y2)) return;
  }
  int x = static_cast<int>(std::nearbyint(x1));
  int y = static_cast<int>(std::nearbyint(y1));
  const int xe = static_cast<int>(std::nearbyint(x2));
  const int ye = static_cast<int>(std::nearbyint(y2));
  const int dx = std::abs(xe - x);
  const int dy = -std::abs(ye - y);
  const int sx = x < xe ? 1 : -1;
  const int sy = y < ye ? 1 : -1;
  if (dy == 0) {
    // A row: the same pixels as the steps below, a byte at a time (axes, boxes, bar edges).
    const PixelRect& view = screen.view();
    if (y >= view.y && y <= view.bottom())
      screen.SetSpan(y, std::max(std::min(x, xe), view.x), std::min(std::max(x, xe), view.right()),
                     true);
    return;
  }
  int error = dx + dy;
  while (true) {
    PlotInView(screen, x, y);
    if (x == xe && y == ye) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace veldrix::charts::raster
