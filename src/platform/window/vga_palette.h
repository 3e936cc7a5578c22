// The sixteen colours of a colour VGA's default text palette, as 0xAARRGGBB.
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::platform::window {

// Colour numbers as attribute bytes use them: 0 black, 1 blue ... 6 brown (its green halved,
// as the EGA and VGA do), 7 light grey, 8-15 the bright ones.
inline constexpr std::array<uint32_t, 16> kVgaPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

}  // namespace veldrix::platform::window
