// The 8x8 code page 437 character set the charts write their text with. Its glyphs are made at
// build time from the system's console font (see font/generator).
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::charts {

// Glyph of each code 0..255: 8 rows top first, the most significant bit the leftmost pixel.
using Glyph = std::array<uint8_t, 8>;
const std::array<Glyph, 256>& ChartFont();

}  // namespace veldrix::charts
