// The VGA's two blink rates, counted in its 70 Hz frames: the cursor is on for 8 frames and off
// for 8, blinking characters are shown for 16 and hidden for 16 (about 4.4 and 2.2 cycles a
// second). Pure functions of the milliseconds since the window opened.
#pragma once

#include <cstdint>

namespace veldrix::platform::window {

struct BlinkPhase {
  bool cursor_on = true;
  bool characters_on = true;  // blinking characters are shown
  bool operator==(const BlinkPhase&) const = default;
};

BlinkPhase BlinkPhaseAt(int64_t ms);

// The first millisecond after `ms` at which the cursor's phase (or, with `characters`, the
// blinking characters' phase) changes.
int64_t NextBlinkChange(int64_t ms, bool cursor, bool characters);

}  // namespace veldrix::platform::window
