// Key input: the non-waiting poll (MHINKEY), the waits, and GETKEY. Keys travel as
// platform::PcKey: an ordinary key is its character, an extended key character 0 and its scan
// code.
#pragma once

#include <string>

#include "console/console.h"
#include "platform/platform.h"

namespace veldrix::console {

// Whether a loop polling for keys has something timed to do between keys. An untimed loop
// sleeps after its first keyless pass until a key, a resize or a signal comes (no wake-ups
// while idle); a timed one wakes every kIdlePollMs to look at the clock.
enum class KeyWait { kUntilKey, kTimed };
inline constexpr int kIdlePollMs = 50;

// Whether two keys are the same key to the screens: ordinary keys by their character, extended
// keys (character 0) by their scan code.
constexpr bool SameKey(platform::PcKey a, platform::PcKey b) {
  return a.ascii == b.ascii && (a.ascii != 0 || a.scan == b.scan);
}

// MHINKEY: shows the screen, then takes a waiting key. The first poll after a key never
// waits; after an empty poll the next one first sleeps as `wait` says.
std::optional<platform::KeyPress> PollKeyPress(Console& console, KeyWait wait = KeyWait::kUntilKey);

// Waits for one key (showing the screen, sleeping between polls).
platform::KeyPress WaitKey(Console& console);

// Drops every key already waiting.
void FlushKeys(Console& console);

struct KeyTriple {
  int shift;  // raw BIOS shift byte
  int scan;
  int ascii;
};
// Discards waiting keys, shows the cursor at (row, column) with the shape (high byte start
// line, low byte end line), waits for one key, hides the cursor.
KeyTriple GETKEY(Console& console, int cursor_shape, int page, int row, int column);

}  // namespace veldrix::console
