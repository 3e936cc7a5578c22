// The chart as text: 25 lines of 80 characters (UTF-8), one for each 8 x 8 cell of the picture,
// so that a pipe, a file or a CI log shows it. A cell that holds a character of the chart's
// text is that character; every other cell shows its pixels as a quadrant block, a quadrant lit
// when any of its pixels is, so that no line of the chart vanishes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/platform.h"

namespace veldrix::app {

// kPlain: characters only, no escape sequence. kColoured: the inverse text of the chart (its
// highlighted words) in reverse video, with every line ending in a reset.
enum class TextColours { kPlain, kColoured };

std::string ChartText(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                      TextColours colours);

}  // namespace veldrix::app
