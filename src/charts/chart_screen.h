// The chart screen: 640x200 pixels of two colours, drawn straight into the console's graphics
// memory, which keeps the PC's interleaved screen-memory layout so that a snapshot file is a
// plain copy of it.
//
// Layout of the 16384 bytes: pixel row y starts at byte (y % 2) * 8192 + (y / 2) * 80; byte k
// of a row holds pixels x = 8k .. 8k + 7, the leftmost pixel in bit 7; a 1 bit is colour 1
// (white). x grows to the right, y downwards, (0, 0) is the top-left corner. The same screen is
// a grid of 25 x 80 text cells of 8 x 8 pixels, rows and columns counted from 1.
//
// Every pixel write goes through SetPixel, which drops anything outside the 640 x 200 screen,
// so no drawing operation can touch memory past the 16384 bytes whatever its coordinates.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "platform/picture/picture.h"
#include "platform/picture/tile_patterns.h"
#include "platform/platform.h"

namespace veldrix::charts {

inline constexpr int kScreenWidth = platform::kGraphicsWidth;    // 640
inline constexpr int kScreenHeight = platform::kGraphicsHeight;  // 200
inline constexpr int kBytesPerLine = 80;
inline constexpr int kOddLinesOffset = 8192;
inline constexpr int kScreenBytes = platform::kGraphicsBytes;  // 16384

// One fill pattern: 8 rows top first, the most significant bit the leftmost pixel.
using Tile = platform::TilePattern;
// Tiles 1..12 (entry 0 unused), tile i for table row i.
using TileSet = std::array<Tile, platform::kTileCount + 1>;

// The twelve tile patterns of the charts (platform/picture/tile_patterns.h holds their bytes).
TileSet ChartTiles();

// Byte offset of pixel (x, y) in the screen memory; the pixel is bit 7 - x % 8 of that byte.
constexpr int PixelByteOffset(int x, int y) {
  return (y % 2) * kOddLinesOffset + (y / 2) * kBytesPerLine + x / 8;
}

// The bits of screen byte k of a row (pixels 8k..8k+7, the leftmost in bit 7) that lie in
// x1..x2.
constexpr uint8_t PixelSpanMask(int k, int x1, int x2) {
  const int lo = std::max(8 * k, x1) - 8 * k;
  const int hi = std::min(8 * k + 7, x2) - 8 * k;
  if (lo > hi) return 0;
  return static_cast<uint8_t>((0xFF >> lo) & (0xFF << (7 - hi)));
}

using platform::PixelRect;
inline constexpr PixelRect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

// World coordinates set by CanvasWindow: x from wx1 (left) to wx2 (right), y from wy1 (bottom)
// to wy2 (top).
struct WorldWindow {
  double wx1 = 0;
  double wy1 = 0;
  double wx2 = 0;
  double wy2 = 0;
};

// The drawing surface of one chart. It keeps the current point and the view and window, which
// last as long as the object does: make one after GraphicsMode and let it go with TextMode.
class ChartScreen {
 public:
  explicit ChartScreen(std::span<uint8_t, kScreenBytes> memory) : memory_(memory) {}
  explicit ChartScreen(console::Console& console) : memory_(console.graphics_memory()) {}

  // The lowest layer, in absolute screen pixels. Outside the screen a read gives colour 0 and
  // a write is dropped.
  bool Pixel(int x, int y) const;
  void SetPixel(int x, int y, bool colour1);
  // Pixels x1..x2 of row y, as SetPixel on each of them would (a byte at a time).
  void SetSpan(int y, int x1, int x2, bool colour1);

  std::span<uint8_t, kScreenBytes> memory() { return memory_; }
  std::span<const uint8_t, kScreenBytes> memory() const { return memory_; }

  // The clipping rectangle in screen pixels (the whole screen until CanvasView).
  const PixelRect& view() const { return view_; }
  bool has_view() const { return has_view_; }
  const std::optional<WorldWindow>& window() const { return window_; }

  // Turns coordinates of the current system (world, else pixels counted from the view's
  // top-left corner) into unrounded absolute screen pixels.
  double ScreenX(double x) const;
  double ScreenY(double y) const;

  // Used by the drawing operations.
  void SetView(const PixelRect& view);
  void SetWindow(const WorldWindow& window) { window_ = window; }
  void SetCurrentPoint(double x, double y) {
    current_x_ = x;
    current_y_ = y;
  }
  double current_x() const { return current_x_; }
  double current_y() const { return current_y_; }

 private:
  std::span<uint8_t, kScreenBytes> memory_;
  PixelRect view_ = kWholeScreen;
  bool has_view_ = false;
  std::optional<WorldWindow> window_;
  // In the caller's coordinates; the centre of the screen until something is drawn.
  double current_x_ = 320;
  double current_y_ = 100;
};

// The drawing operations. All draw in colour 1; coordinates are in the current system (see
// ScreenX) and are rounded to the nearest pixel, halves to even. Nothing is drawn outside the
// view.

// Every pixel colour 0; with a view set, only the view.
void CanvasClear(ChartScreen& screen);
// Straight line with both end pixels; (x2, y2) becomes the current point.
void CanvasLine(ChartScreen& screen, double x1, double y1, double x2, double y2);
// Line from the current point to (x, y), which becomes the current point.
void CanvasLineTo(ChartScreen& screen, double x, double y);
// Outline of the rectangle with these opposite corners.
void CanvasBox(ChartScreen& screen, double x1, double y1, double x2, double y2);
// Fills the colour-0 region 4-connected to the seed with the tile, anchored to the screen:
// pixel (x, y) takes bit 7 - x % 8 of tile byte y % 8. Nothing happens on a colour-1 seed.
// The region is bounded by the colour-1 pixels present before the fill and by the view.
void CanvasFill(ChartScreen& screen, double seed_x, double seed_y, const Tile& tile);
// Elliptic arc around (cx, cy), horizontal radius r pixels, vertical radius r * 107 / 256,
// counter-clockwise on the screen from |start| to |end| (radians, 0 along +x, pi/2 straight up). A
// negative start or end also draws the radius line from the centre to that end; with |start| ==
// |end| only the radius lines are drawn.
void CanvasArc(ChartScreen& screen, double cx, double cy, double r, double start, double end);
// Sets the pixel and makes it the current point.
void CanvasPoint(ChartScreen& screen, double x, double y);
// Writes code page 437 characters into consecutive cells of one text row from the column
// (rows 1..25, columns 1..80); each character replaces its whole 8x8 cell. Characters past
// column 80 are dropped: text never wraps or scrolls the chart. Ignores the view.
void CanvasText(ChartScreen& screen, int row, int column, std::string_view text);
// Confines later drawing to the rectangle (screen pixels, any two opposite corners, clipped to
// the screen); pixel coordinates then count from its top-left corner.
void CanvasView(ChartScreen& screen, int x1, int y1, int x2, int y2);
// Later coordinates are world coordinates: wx1..wx2 across the view's width, wy1 on its bottom
// edge and wy2 on its top edge.
void CanvasWindow(ChartScreen& screen, double wx1, double wy1, double wx2, double wy2);

}  // namespace veldrix::charts
