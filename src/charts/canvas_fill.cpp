#include <cmath>
#include <vector>

#include "charts/chart_screen.h"

namespace veldrix::charts {

void CanvasFill(ChartScreen& screen, double seed_x, double seed_y, const Tile& tile) {
  const double sx = screen.ScreenX(seed_x);
  const double sy = screen.ScreenY(seed_y);
  if (!std::isfinite(sx) || !std::isfinite(sy)) return;
  const PixelRect& view = screen.view();
  const double rx = std::nearbyint(sx);
  const double ry = std::nearbyint(sy);
  if (rx < view.x1 || rx > view.x2 || ry < view.y1 || ry > view.y2) return;
  const int x0 = static_cast<int>(rx);
  const int y0 = static_cast<int>(ry);
  if (screen.Pixel(x0, y0)) return;

  // The region is found on the image as it was before the fill, then painted: tile bits of 0
  // leave colour-0 pixels inside it, which must not open a way out of the region.
  const int width = view.x2 - view.x1 + 1;
  const int height = view.y2 - view.y1 + 1;
  std::vector<bool> in_region(static_cast<size_t>(width) * height, false);
  auto index = [&](int x, int y) {
    return static_cast<size_t>(y - view.y1) * width + static_cast<size_t>(x - view.x1);
  };
  std::vector<std::pair<int, int>> pending{{x0, y0}};
  std::vector<std::pair<int, int>> region;
  in_region[index(x0, y0)] = true;
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    region.emplace_back(x, y);
    const std::pair<int, int> neighbours[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : neighbours) {
      if (nx < view.x1 || nx > view.x2 || ny < view.y1 || ny > view.y2) continue;
      if (in_region[index(nx, ny)] || screen.Pixel(nx, ny)) continue;
      in_region[index(nx, ny)] = true;
      pending.emplace_back(nx, ny);
    }
  }
  // Anchored to the screen, not to the region, so neighbouring bars' patterns line up.
  for (const auto& [x, y] : region) {
    screen.SetPixel(x, y, (tile[y % 8] >> (7 - x % 8)) & 1);
  }
}

}  // namespace veldrix::charts
