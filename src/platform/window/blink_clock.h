// The VGA's two blink rates, counted in its 70 Hz frames: the cursor is on for 8 frames and off
// for 8, blinking characters are shown for 16 and hidden for 16 (about 4.4 and 2.2 cycles a
// second). Pure functions of the milliseconds since the window opened.
#pragma once

#include <cstdint>
#include <optional>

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

// How long the event wait may sleep at `ms`: until the deadline (none: until an event) or the
// next change of whatever blinks on the screen, whichever comes first. -1 means until an event,
// so that a window with nothing blinking wakes for nothing but its events.
inline constexpr int kUntilEvent = -1;
int EventWaitMs(int64_t ms, std::optional<int64_t> deadline, bool cursor, bool characters);

}  // namespace veldrix::platform::window
