#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/canvas_raster.h"
#include "charts/chart_screen.h"

namespace veldrix::charts {

namespace {

// The screen's pixels are more than twice as tall as wide; this squash makes a round pie.
constexpr double kAspect = 107.0 / 256.0;

struct ArcPoint {
  double x;
  double y;
};

ArcPoint PointAt(double cx, double cy, double r, double angle) {
  return {cx + r * std::cos(angle), cy - r * kAspect * std::sin(angle)};
}

// Rounded the same way the line raster rounds, so that an arc's ends and the radius lines to
// them meet on the same pixel and a wedge is a closed region for the fill.
ArcPoint Rounded(ArcPoint p) {
  return {std::nearbyint(p.x), std::nearbyint(p.y)};
}

}  // namespace

void CanvasArc(ChartScreen& screen, double cx, double cy, double r, double start, double end) {
  const double x = screen.ScreenX(cx);
  const double y = screen.ScreenY(cy);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || !std::isfinite(start) ||
      !std::isfinite(end)) {
    return;
  }
  const double from = std::fabs(start);
  double to = std::fabs(end);
  const ArcPoint centre = Rounded({x, y});
  const ArcPoint first = Rounded(PointAt(x, y, r, from));
  const ArcPoint last = Rounded(PointAt(x, y, r, to));

  if (to != from) {
    // Counter-clockwise from `from`: an end below the start lies one turn further on.
    if (to < from) to += 2 * std::numbers::pi;
    const double sweep = to - from;
    const double radius = std::fabs(r);
    // Steps of under one pixel along the curve, capped for absurd radii.
    const int steps = static_cast<int>(std::clamp(std::ceil(sweep * radius * 1.5), 1.0, 20000.0));
    ArcPoint previous = first;
    for (int i = 1; i <= steps; ++i) {
      const ArcPoint next = i == steps ? last : Rounded(PointAt(x, y, r, from + sweep * i / steps));
      raster::Line(screen, previous.x, previous.y, next.x, next.y);
      previous = next;
    }
  }
  if (start < 0) raster::Line(screen, centre.x, centre.y, first.x, first.y);
  if (end < 0) raster::Line(screen, centre.x, centre.y, last.x, last.y);
}

}  // namespace veldrix::charts
