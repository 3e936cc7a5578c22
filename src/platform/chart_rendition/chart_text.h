// The chart as text: 25 lines of 80 characters (UTF-8), one for each 8 x 8 cell of the picture,
// so that a pipe, a file or a CI log shows it. Each cell is shown by its kind
// (platform::ClassifyCells), as the terminal's symbols show it: the chart's text as text, a
// cell of a tile as that tile's character (tile_looks.h), so that every series keeps its own
// look, and lines as quadrant blocks, a quadrant lit when any of its pixels is, so that no line
// of the chart vanishes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/picture/picture_cells.h"
#include "platform/platform.h"

namespace veldrix::platform::terminal {

// kPlain: characters only, no escape sequence. kColoured: each tile in its colour and the
// chart's dark-on-light text in reverse video, every line ending with the colours reset.
enum class TextColours { kPlain, kColoured };

// font is the chart font, whose characters are shown as text.
std::string ChartText(std::span<const uint8_t, kGraphicsBytes> snapshot, CellFont font,
                      TextColours colours);

}  // namespace veldrix::platform::terminal
