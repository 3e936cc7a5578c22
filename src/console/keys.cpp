/*
 * Reads keys through PollKeyPress, which shows the screen, sleeps if the previous poll found
 * nothing, and then polls. Console::last_poll_empty carries that outcome from one call to the
 * next, whichever loop makes them.
 */
#include "console/keys.h"

namespace veldrix::console {

std::optional<platform::KeyPress> PollKeyPress(Console& console, KeyWait wait) {
  // Must come before the sleep, or fresh drawing would stay unseen until something woke the loop.
  console.Present();
  platform::Keyboard& keyboard = console.platform().keyboard;
  // The loop's keyless pass has run (the Main Menu's idle step, for one): now sleep.
  if (console.last_poll_empty) {
    keyboard.WaitForInput(wait == KeyWait::kTimed ? kIdlePollMs : platform::Keyboard::kUntilInput);
  }
  std::optional<platform::KeyPress> press = keyboard.Poll();
  console.last_poll_empty = !press;
  return press;
}

platform::KeyPress WaitKey(Console& console) {
  for (;;) {
    if (auto press = PollKeyPress(console)) return *press;
  }
}

void FlushKeys(Console& console) {
  // Polls the keyboard directly, so last_poll_empty keeps its value.
  while (console.platform().keyboard.Poll()) {
  }
}

KeyTriple GETKEY(Console& console, int cursor_shape, int page, int row, int column) {
  FlushKeys(console);
  ConsoleState saved = console.state();
  (void)page;  // only page 0 is ever shown
  console.state().cursor_row = row;
  console.state().cursor_column = column;
  console.state().cursor_start = (cursor_shape >> 8) & 0xFF;
  console.state().cursor_end = cursor_shape & 0xFF;
  console.state().cursor_visible = true;
  platform::KeyPress press = WaitKey(console);
  console.state() = saved;
  console.state().cursor_visible = false;
  // The mask drops bit 7 of the key's own shift byte, so in the result that bit comes from
  // ShiftState() alone.
  return KeyTriple{console.platform().keyboard.ShiftState() | (press.shift & 0x7F), press.key.scan,
                   press.key.ascii};
}

}  // namespace veldrix::console
