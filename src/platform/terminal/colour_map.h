// How a PC attribute byte becomes a curses colour pair and attributes.
//
// The PC numbers its colours blue-green-red from bit 0 (1 blue, 4 red, 6 brown); curses and
// ANSI number them red-green-blue (1 red, 4 blue, 3 yellow), so the low three bits are mirrored.
// Terminals with 16 colours get bright foregrounds as colours 8-15; with 8 colours the bright
// ones are shown as bold.
#pragma once

#include <cstdint>

namespace veldrix::platform::terminal {

// The curses colour number (0-15) of a PC colour number (0-15).
int CursesColour(int pc_colour);

struct CellStyle {
  int pair = 0;        // colour pair number, 1 and up
  int foreground = 0;  // curses colours of that pair
  int background = 0;
  bool bold = false;  // bright foreground on an 8-colour terminal
  bool blink = false;
  bool blank = false;  // draw a space: the glyph would not be seen anyway
};

// One pair for each foreground (16, or 8 plus bold) on each of the 8 backgrounds.
// color_pairs is curses' COLOR_PAIRS: terminals such as the Linux console and screen offer
// only 64 pairs (0-63), one too few for 8 x 8 plus the reserved pair 0.
CellStyle StyleForAttribute(uint8_t attribute, bool sixteen_colours, int color_pairs,
                            bool blink_enabled);

// How many pairs StyleForAttribute uses (the highest pair number).
int PairsUsed(bool sixteen_colours, int color_pairs);

}  // namespace veldrix::platform::terminal
