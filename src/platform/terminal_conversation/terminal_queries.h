// What the program asks the terminal at start-up, and what it learns from the answers.
//
// The queries go out before the first screen and nothing waits for them: the answers arrive
// among the keys, where the key decoder turns them into reports. The device attributes are
// asked last; every terminal answers them, so once their answer is in, every other answer that
// will ever come has come. A terminal that answers nothing is given kAnswerWaitMs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/chart_rendition/terminal_geometry.h"
#include "platform/terminal_conversation/key_decoder.h"

namespace veldrix::platform::terminal {

inline constexpr int kAnswerWaitMs = 100;

// The largest sizes an answer may give, in pixels; a larger one is taken as not told, so that no
// product of them with a count of cells can overflow.
inline constexpr int kMaxCellPixels = 1024;
inline constexpr int kMaxAreaPixels = 65535;

// The kitty graphics query (a 1x1 image that is only checked, never shown), the text area and
// the cell in pixels, then the primary device attributes. The Linux console would print the
// kitty query as text, so it is asked only elsewhere.
std::string StartupQueries(std::string_view term);

struct TerminalAnswers {
  bool device_attributes = false;  // the terminal answered the last query
  bool sixel = false;              // attribute 4
  bool kitty = false;              // the kitty graphics query was answered OK
  int text_area_width = 0;         // pixels, 0 when not told
  int text_area_height = 0;
  int cell_width = 0;
  int cell_height = 0;

  // Keeps the report's values, sizes only within the bounds above.
  void Take(const TerminalReport& report);
};

// The terminal's size: the kernel's (`kernel`, its pixels 0 when it has none), with the pixels
// from the answers where the kernel gives none: the cell size first (it still holds after a
// resize; the text area's size does not), then the text area.
TerminalGeometry MeasuredGeometry(TerminalGeometry kernel, const TerminalAnswers& answers);

}  // namespace veldrix::platform::terminal
