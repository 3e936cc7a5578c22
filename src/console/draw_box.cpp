// DrawBox: a framed box on page 0, its inside blanked.
#include <string>
#include <utility>

#include "console/boxes.h"
#include "console/video.h"

namespace veldrix::console {

namespace {

void Put(Console& console, int row, int column, uint8_t ch, int attribute) {
  PRINTAT(console, std::string(1, static_cast<char>(ch)), 0, row, column, attribute);
}

// The glyphs of a top or bottom line: its two corners and the line between them.
struct LineGlyphs {
  uint8_t left, fill, right;
};

void HorizontalLine(Console& console, int row, int left, int inner, LineGlyphs line,
                    int attribute) {
  Put(console, row, left, line.left, attribute);
  if (inner == 0) return;
  PRINTAT(console, std::string(static_cast<size_t>(inner), static_cast<char>(line.fill)), 0, row,
          left + 1, attribute);
  Put(console, row, left + inner + 1, line.right, attribute);
}

}  // namespace

void DrawBox(Console& console, Rect box, FrameGlyphs frame, Colours colours) {
  if (box.top >= box.bottom) std::swap(box.top, box.bottom);
  if (box.left >= box.right) std::swap(box.left, box.right);
  // A box whose left and right columns are equal is not drawn.
  if (box.left == box.right) return;
  const int fill = colours.fill.Byte();
  const int edge = colours.frame.Byte();
  const int inner = box.right - box.left - 1;
  HorizontalLine(console, box.top, box.left, inner,
                 {frame.top_left, frame.horizontal, frame.top_right}, edge);
  if (box.bottom == box.top) return;
  for (int row = box.top + 1; row < box.bottom; ++row) {
    Put(console, row, box.left, frame.vertical, edge);
    if (inner == 0) continue;
    PRINTAT(console, std::string(static_cast<size_t>(inner), ' '), 0, row, box.left + 1, fill);
    Put(console, row, box.right, frame.vertical, edge);
  }
  HorizontalLine(console, box.bottom, box.left, inner,
                 {frame.bottom_left, frame.horizontal, frame.bottom_right}, edge);
}

void DrawBox(Console& console, Rect box, FrameStyle style, Colours colours) {
  DrawBox(console, box, GlyphsOf(style), colours);
}

}  // namespace veldrix::console
