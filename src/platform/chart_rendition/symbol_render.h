// The chart in a terminal without images: its text as characters, the rest as block symbols.
//
// Each 8x8 cell of the picture is shown by its kind (ClassifyCells): a character of the chart
// font as that character, in white on black or black on white; a cell wholly or mostly one
// tile as that tile's character in its colour (tile_looks.h), so that every series keeps its
// own look; every other cell as quadrant blocks, a quadrant lit when any pixel under it is,
// so that one-pixel lines never vanish. A terminal of at least 80 x 25 shows each 8x8 cell as
// a whole number of cells (the same across and down), centred; the chart's words are written
// whole on the middle line of their blocks, each centred on the blocks it spans (never letter
// by letter, one to a block), and a tile's character fills its block. A smaller terminal gets
// the picture shrunk to fit, in quadrant blocks only.
//
// With colours off (NO_COLOR, colour_switch.h) nothing but reverse video is sent: the
// picture takes the terminal's own colours and the tiles' characters alone tell them apart.
//
// In a character set other than UTF-8 (output_charset.h) the picture is drawn in ASCII
// shapes (QuadrantStandIn), the text in the set's characters or their stand-ins, and each
// tile as its ASCII stand-in.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/chart_rendition/output_charset.h"
#include "platform/chart_rendition/terminal_geometry.h"
#include "platform/picture/picture_cells.h"
#include "platform/platform.h"

namespace veldrix::platform::terminal {

// Terminal cells for each 8x8 cell across and down; 0 when the terminal is smaller than
// 80 x 25. At most kMaxSymbolScale.
inline constexpr int kMaxSymbolScale = 8;
int SymbolScale(const TerminalGeometry& geometry);

// The bytes that draw the chart: cursor placement, colours, characters; no newline.
std::string RenderSymbols(std::span<const uint8_t, kGraphicsBytes> memory,
                          const TerminalGeometry& geometry, CellFont font, bool colours = true,
                          const OutputCharset& charset = OutputCharset::Utf8());

}  // namespace veldrix::platform::terminal
