// The window's 8x16 code page 437 text font, as a colour VGA has it in ROM. Its glyphs are made
// at build time from the system's console font (see font/generator).
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::platform::window {

// Glyph of each code 0..255: 16 rows top first, the most significant bit the leftmost pixel.
using VgaGlyph = std::array<uint8_t, 16>;
const std::array<VgaGlyph, 256>& VgaFont();

// In its 9-dot text mode the VGA shows a ninth column after the glyph's eight. It repeats the
// eighth column for the line-drawing codes 192-223, so that horizontal lines join up; every
// other code has a blank ninth column.
constexpr bool RepeatsEighthColumn(uint8_t code) {
  return code >= 0xC0 && code <= 0xDF;
}

}  // namespace veldrix::platform::window
