// Key input: the non-waiting poll (MHINKEY), the waits, and GETKEY. Keys travel as
// platform::PcKey: an ordinary key is its character, an extended key character 0 and its scan
// code.
#pragma once

#include <string>

#include "console/console.h"
#include "platform/platform.h"

namespace veldrix::console {

// How long an empty poll sleeps (waking at once when a key arrives), so that loops polling for
// keys use next to no CPU: an idle loop wakes 20 times a second. Nothing a loop does on keyless
// passes needs a finer step.
inline constexpr int kIdlePollMs = 50;

// Whether two keys are the same key to the screens: ordinary keys by their character, extended
// keys (character 0) by their scan code.
constexpr bool SameKey(platform::PcKey a, platform::PcKey b) {
  return a.ascii == b.ascii && (a.ascii != 0 || a.scan == b.scan);
}

// MHINKEY: shows the screen, then takes a waiting key without waiting for one; on an empty
// poll it sleeps up to kIdlePollMs first.
std::optional<platform::KeyPress> PollKeyPress(Console& console);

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
