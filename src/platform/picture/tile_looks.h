// How a text rendition of a chart shows each of the twelve tiles: one character, one colour
// and one ASCII stand-in, so that the series of a chart stay apart wherever the picture is
// shown as characters (the terminal's symbols, the command line's text, ASCII terminals).
//
// A renderer takes the kind of each 8x8 cell from ClassifyCells (picture_cells.h); for a cell
// of kind kTileWhole or kTileMost it writes TileLook(cell.tile).glyph (or .ascii where the
// character set is ASCII), in .colour on black unless colours are off (colour_switch.h). With
// colours off the characters alone tell the tiles apart.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/picture/tile_patterns.h"

namespace veldrix::platform {

// The sixteen colours of the terminal palette, in ANSI order: foreground SGR 30 + n for
// 0..7 and 90 + (n - 8) for 8..15.
enum class PaletteColour : uint8_t {
  kBlack,
  kRed,
  kGreen,
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
  kBrightBlack,
  kBrightRed,
  kBrightGreen,
  kBrightYellow,
  kBrightBlue,
  kBrightMagenta,
  kBrightCyan,
  kBrightWhite,
};

// The SGR parameter that sets this colour as the foreground (31, 96, ...).
constexpr int ForegroundSgr(PaletteColour colour) {
  const int n = static_cast<int>(colour);
  return n < 8 ? 30 + n : 90 + n - 8;
}

struct TileLookEntry {
  std::string_view glyph;  // UTF-8, one terminal cell wide
  PaletteColour colour;
  char ascii;  // printable, neither a letter nor a digit
};

// Entry 0 is unused. The characters are shades, lines and shapes of code page 437 (and the two
// ASCII slants): the program's own screens need that repertoire, so every font that shows its
// menus (DejaVu Sans Mono, the PC console font) has them. None is a quadrant block (the
// picture's lines are drawn with those), a letter, a digit or a line chart marker.
// The colours are the twelve chromatic ones of the palette, the plain six first, so that
// neighbouring rows (adjacent segments, wedges, bars) never share a hue.
// clang-format off
inline constexpr std::array<TileLookEntry, kTileCount + 1> kTileLooks = {{
    {" ", PaletteColour::kBrightWhite, ' '},
    {"\\", PaletteColour::kRed,          '\\'},  //  1 diagonal lines falling to the right
    {"▓", PaletteColour::kGreen,         '@'},   //  2 mostly white, dark lattice
    {"○", PaletteColour::kYellow,        '^'},   //  3 diamonds
    {"▒", PaletteColour::kBlue,          '$'},   //  4 white, dark diagonal falling
    {"/", PaletteColour::kMagenta,       '/'},   //  5 diagonal lines rising to the right
    {"■", PaletteColour::kCyan,          '['},   //  6 white blocks with dark seams
    {"│", PaletteColour::kBrightRed,     '|'},   //  7 vertical lines every 8 pixels
    {"░", PaletteColour::kBrightGreen,   '>'},   //  8 white, dark diagonal rising
    {"║", PaletteColour::kBrightYellow,  ':'},   //  9 vertical lines every 4 pixels
    {"◘", PaletteColour::kBrightBlue,    '"'},   // 10 white with dark diamonds
    {"═", PaletteColour::kBrightMagenta, '~'},   // 11 horizontal lines every 4 pixel rows
    {"╬", PaletteColour::kBrightCyan,    '{'},   // 12 dense weave
}};
// clang-format on

// The look of tile 1..12.
constexpr const TileLookEntry& TileLook(int tile) {
  return kTileLooks[static_cast<size_t>(tile >= 1 && tile <= kTileCount ? tile : 0)];
}

}  // namespace veldrix::platform
