#include "platform/terminal/colour_map.h"

namespace veldrix::platform::terminal {

int CursesColour(int pc_colour) {
  // Mirror blue (bit 0) and red (bit 2); green and the bright bit stay.
  constexpr int kLow[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kLow[pc_colour & 7] | (pc_colour & 8);
}

int PairsUsed(bool sixteen_colours, int color_pairs) {
  if (sixteen_colours) return 128;
  return color_pairs > 64 ? 64 : 63;
}

CellStyle StyleForAttribute(uint8_t attribute, bool sixteen_colours, int color_pairs,
                            bool blink_enabled) {
  int fg = attribute & 15;
  int bg = (attribute >> 4) & 7;
  CellStyle style;
  style.blink = blink_enabled && (attribute & 128) != 0;
  if (sixteen_colours) {
    style.pair = 1 + fg + 16 * bg;
    style.foreground = CursesColour(fg);
    style.background = CursesColour(bg);
    return style;
  }
  int fg8 = fg & 7;
  style.bold = fg >= 8;
  style.pair = 1 + fg8 + 8 * bg;
  style.foreground = CursesColour(fg8);
  style.background = CursesColour(bg);
  if (style.pair > PairsUsed(false, color_pairs)) {
    // Only grey on grey lacks a pair here: take black on grey, and blank out the glyph when
    // it would have been invisible (grey on grey) rather than showing it in black.
    style.blank = !style.bold;
    style.pair = 1 + 0 + 8 * bg;
    style.foreground = CursesColour(0);
  }
  return style;
}

}  // namespace veldrix::platform::terminal
