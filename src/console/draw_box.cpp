// DrawBox: a framed box on page 0, its inside blanked.
#include <string>
#include <utility>

#include "console/boxes.h"
#include "console/video.h"

namespace veldrix::console {

namespace {

void Put(Console& console, Pos at, uint8_t ch, Attribute attribute) {
  PrintAt(console, at, std::string(1, static_cast<char>(ch)), attribute);
}

// The glyphs of a top or bottom line: its two corners and the line between them.
struct LineGlyphs {
  uint8_t left, fill, right;
};

void HorizontalLine(Console& console, Pos start, int inner, LineGlyphs line, Attribute attribute) {
  Put(console, start, line.left, attribute);
  if (inner == 0) return;
  PrintAt(console, {start.row, start.col + 1},
          std::string(static_cast<size_t>(inner), static_cast<char>(line.fill)), attribute);
  Put(console, {start.row, start.col + inner + 1}, line.right, attribute);
}

}  // namespace

void DrawBox(Console& console, Rect box, FrameGlyphs frame, Colours colours) {
  if (box.top >= box.bottom) std::swap(box.top, box.bottom);
  if (box.left >= box.right) std::swap(box.left, box.right);
  // A box whose left and right columns are equal is not drawn.
  if (box.left == box.right) return;
  const Attribute edge = colours.frame;
  const int inner = box.right - box.left - 1;
  HorizontalLine(console, {box.top, box.left}, inner,
                 {frame.top_left, frame.horizontal, frame.top_right}, edge);
  if (box.bottom == box.top) return;
  for (int row = box.top + 1; row < box.bottom; ++row) {
    Put(console, {row, box.left}, frame.vertical, edge);
    if (inner == 0) continue;
    PrintAt(console, {row, box.left + 1}, std::string(static_cast<size_t>(inner), ' '),
            colours.fill);
    Put(console, {row, box.right}, frame.vertical, edge);
  }
  HorizontalLine(console, {box.bottom, box.left}, inner,
                 {frame.bottom_left, frame.horizontal, frame.bottom_right}, edge);
}

void DrawBox(Console& console, Rect box, FrameStyle style, Colours colours) {
  DrawBox(console, box, GlyphsOf(style), colours);
}

}  // namespace veldrix::console
