// Framed boxes and block moves on page 0 of the cell buffer.
#pragma once

#include "console/console.h"
#include "console/screen_slots.h"
#include "console/screen_types.h"

namespace veldrix::console {

// DRAWBOX: the frame of `box` in colours.frame and its inside blanked in colours.fill. Corners
// given the wrong way round are swapped; a box one column wide is not drawn.
void DrawBox(Console& console, Rect box, FrameStyle style, Colours colours);
// The same with any six frame glyphs (GlyphsOf(219) frames a box in full blocks).
void DrawBox(Console& console, Rect box, FrameGlyphs frame, Colours colours);

enum class MoveDirection { kUp, kDown, kRight, kLeft };

// MOVEBLK: moves the cells of `block` by count rows or columns, filling what it leaves; a move
// sideways runs on across row ends, and cells that would leave the page stay where they are.
void MoveBlock(Console& console, Rect block, MoveDirection direction, int count, Cell fill);

}  // namespace veldrix::console
