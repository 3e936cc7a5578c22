// Pixel-level helpers shared by the drawing operations, in absolute screen pixels.
#pragma once

#include "charts/chart_screen.h"

namespace veldrix::charts::raster {

// Sets the pixel when it lies inside the screen's view.
void PlotInView(ChartScreen& screen, int x, int y);

// Line between two unrounded screen positions: both ends are rounded to the nearest pixel
// (halves to even) and every pixel of the 8-connected line between them is plotted. Ends that
// are not finite draw nothing; ends far off the screen are first cut back towards it.
void Line(ChartScreen& screen, double x1, double y1, double x2, double y2);

}  // namespace veldrix::charts::raster
