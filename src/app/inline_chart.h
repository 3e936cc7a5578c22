// A chart shown in the terminal the command runs in, in the flow of its output: below the
// command line, the cursor under the chart afterwards, ready for the next prompt.
//
// The terminal is asked as the program asks it (device attributes, the kitty query, its size
// in pixels) and its answers awaited until the last has come
// (platform/terminal_conversation/answer_wait.h); an image terminal gets a sixel, kitty or iTerm2
// image, any other the text rendition in the terminal's character set, as the full screen would
// write it (VELDRIX_CHARSET, the locale).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/chart_rendition/chart_text.h"
#include "platform/failure/result.h"
#include "platform/platform.h"

namespace veldrix::app {

struct InlineOptions {
  int scale = 1;
  platform::terminal::TextColours text_colours = platform::terminal::TextColours::kColoured;
  bool text_only = false;  // the text rendition, the terminal not asked (--format text)
};

// The width of the text rendition; a terminal narrower than this gets a refusal, not text that
// wraps.
inline constexpr int kChartTextColumns = 80;

// Writes the chart to standard output, a terminal; a failure when it cannot be written, or
// when the terminal is too narrow for the text rendition.
platform::Result<void> ShowChartInline(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                                       const InlineOptions& options);

}  // namespace veldrix::app
