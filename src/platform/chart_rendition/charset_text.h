// A chart's text rendition (UTF-8: the chart's text, the tiles' characters, quadrant blocks)
// put into the terminal's character set, as the full screen shows the same chart there: in
// UTF-8 it stays as it is; in any other set the text takes the set's characters, else the
// terminal's line-drawing set, else ASCII stand-ins (output_charset.h), the quadrant blocks
// their ASCII shapes and the tiles their ASCII characters, one cell for one cell. Escape
// sequences, being ASCII, pass as they are.
#pragma once

#include <string>
#include <string_view>

#include "platform/chart_rendition/output_charset.h"

namespace veldrix::platform::terminal {

// The terminal's line-drawing set: the letters it has and what switches it on and off (all
// empty when the terminal has none).
struct LineDrawing {
  LineDrawingSet letters;
  std::string enter;
  std::string leave;
};
// From the terminfo entry of `term` (acsc, smacs, rmacs); none when the entry is not found.
LineDrawing LineDrawingOf(std::string_view term);

std::string TextInCharset(std::string_view utf8, const OutputCharset& set,
                          const LineDrawing& line_set);

}  // namespace veldrix::platform::terminal
