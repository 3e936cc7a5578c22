// What shows a code page 437 glyph on a terminal whose character set lacks it, one cell for one
// cell so that no screen's layout moves: a character of the terminal's line-drawing set (the
// VT100 set that terminfo's acsc names by these letters) where one looks like it, and always a
// printable ASCII character of like shape or meaning for a terminal that lacks that too.
#pragma once

#include <cstdint>

namespace veldrix::platform {

struct Cp437StandIn {
  char line_drawing;  // the VT100 line-drawing letter ('q' a horizontal line ...); '\0': none
  char ascii;         // printable ASCII, never '\0'
};

// ASCII (0x20-0x7E) stands for itself; code 0 is a blank.
Cp437StandIn StandInFor(uint8_t code);

// The ASCII shape of a cell of quadrant blocks, for charts drawn in characters: bit 0 the upper
// left quadrant lit, 1 the upper right, 2 the lower left, 3 the lower right.
char QuadrantStandIn(int lit_quadrants);

}  // namespace veldrix::platform
