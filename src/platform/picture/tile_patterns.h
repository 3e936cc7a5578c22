// The twelve fill patterns of the charts (TilePatterns), kept below the charts so that the
// platform layer can recognise them in a picture without knowing what drew it.
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::platform {

inline constexpr int kTileCount = 12;

// One fill pattern: 8 rows top first, the most significant bit the leftmost pixel. A fill
// anchors it to the screen, so every 8x8 cell inside a filled region holds these 8 bytes.
using TilePattern = std::array<uint8_t, 8>;

// Entries 1..12 (entry 0 unused, all 0): tile i fills bar, column segment or wedge i.
// clang-format off
inline constexpr std::array<TilePattern, kTileCount + 1> kTilePatterns = {{
    {},
    {128,  64,  32,  16,   8,   4,   2,   1},  //  1 diagonal lines falling to the right
    {124, 187, 215, 239, 239, 239, 215,  56},  //  2 mostly white, dark lattice
    { 24,  36,  66, 129, 129,  66,  36,  24},  //  3 diamonds
    {127, 191, 223, 239, 247, 251, 253, 254},  //  4 white, dark diagonal falling to the right
    {  1,   2,   4,   8,  16,  32,  64, 128},  //  5 diagonal lines rising to the right
    {  1, 125, 125, 125, 125, 125,   1, 255},  //  6 white blocks with dark seams
    { 16,  16,  16,  16,  16,  16,  16,  16},  //  7 vertical lines every 8 pixels
    {254, 253, 251, 247, 239, 223, 191, 127},  //  8 white, dark diagonal rising to the right
    {136, 136, 136, 136, 136, 136, 136, 136},  //  9 vertical lines every 4 pixels
    {239, 215, 187, 125, 187, 215, 239, 255},  // 10 white with dark diamonds
    {  0,   0, 255,   0,   0,   0, 255,   0},  // 11 horizontal lines every 4 pixel rows
    {126,  60,  90, 102, 102,  90,  60, 126},  // 12 dense weave
}};
// clang-format on

}  // namespace veldrix::platform
