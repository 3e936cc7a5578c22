#include <algorithm>
#include <cmath>

#include "charts/canvas_raster.h"
#include "charts/chart_screen.h"

namespace veldrix::charts {

void CanvasClear(ChartScreen& screen) {
  if (!screen.has_view()) {
    std::fill(screen.memory().begin(), screen.memory().end(), uint8_t{0});
    return;
  }
  const PixelRect& view = screen.view();
  for (int y = view.y; y <= view.bottom(); ++y) screen.SetSpan(y, view.x, view.right(), false);
}

void CanvasLine(ChartScreen& screen, double x1, double y1, double x2, double y2) {
  raster::Line(screen, screen.ScreenX(x1), screen.ScreenY(y1), screen.ScreenX(x2),
               screen.ScreenY(y2));
  // Stored in world coordinates, not pixels, so a CanvasLineTo after a change of view or window
  // maps the point afresh.
  screen.SetCurrentPoint(x2, y2);
}

void CanvasLineTo(ChartScreen& screen, double x, double y) {
  CanvasLine(screen, screen.current_x(), screen.current_y(), x, y);
}

void CanvasBox(ChartScreen& screen, double x1, double y1, double x2, double y2) {
  const double left = screen.ScreenX(x1);
  const double top = screen.ScreenY(y1);
  const double right = screen.ScreenX(x2);
  const double bottom = screen.ScreenY(y2);
  raster::Line(screen, left, top, right, top);
  raster::Line(screen, right, top, right, bottom);
  raster::Line(screen, right, bottom, left, bottom);
  raster::Line(screen, left, bottom, left, top);
  screen.SetCurrentPoint(x2, y2);
}

void CanvasPoint(ChartScreen& screen, double x, double y) {
  // A one-pixel line is the rounded pixel itself, with the same care for odd coordinates.
  const double sx = screen.ScreenX(x);
  const double sy = screen.ScreenY(y);
  raster::Line(screen, sx, sy, sx, sy);
  screen.SetCurrentPoint(x, y);
}

void CanvasView(ChartScreen& screen, int x1, int y1, int x2, int y2) {
  const int left = std::clamp(std::min(x1, x2), 0, kScreenWidth - 1);
  const int right = std::clamp(std::max(x1, x2), 0, kScreenWidth - 1);
  const int top = std::clamp(std::min(y1, y2), 0, kScreenHeight - 1);
  const int bottom = std::clamp(std::max(y1, y2), 0, kScreenHeight - 1);
  screen.SetView(PixelRect{left, top, right - left + 1, bottom - top + 1});
}

void CanvasWindow(ChartScreen& screen, double wx1, double wy1, double wx2, double wy2) {
  // Opposite edges must differ, because ScreenX and ScreenY divide by their distance.
  screen.SetWindow(WorldWindow{wx1, wy1, wx2, wy2});
}

}  // namespace veldrix::charts
