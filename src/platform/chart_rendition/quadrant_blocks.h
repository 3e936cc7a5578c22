// Quadrant blocks: how the text renditions (the terminal's symbols, the command line's text)
// draw a cell of the picture that is neither text nor tile. The cell is split in four, each
// quadrant lit when any pixel under it is, so that no one-pixel line of the chart vanishes.
#pragma once

#include <string_view>

namespace veldrix::platform::terminal {

// bitmap.h, not included: charset_text.cpp uses the table after term.h, whose macros (columns,
// lines) would break the seam's header that bitmap.h brings in.
struct Bitmap;

// The block by lit quadrants (UTF-8): bit 0 upper left, 1 upper right, 2 lower left, 3 lower
// right.
inline constexpr std::string_view kQuadrantBlocks[16] = {" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                                         "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};

// The lit quadrants of cell (x, y) of a picture shrunk to two quadrants a cell each way.
int QuadrantBits(const Bitmap& quadrants, int x, int y);

}  // namespace veldrix::platform::terminal
