#include "console/keys.h"

namespace veldrix::console {

std::optional<platform::KeyPress> PollKeyPress(Console& console) {
  console.Present();
  platform::Keyboard& keyboard = console.platform.keyboard;
  if (auto press = keyboard.Poll()) return press;
  keyboard.WaitForInput(kIdlePollMs);
  return std::nullopt;
}

platform::KeyPress WaitKey(Console& console) {
  for (;;) {
    if (auto press = PollKeyPress(console)) return *press;
  }
}

void FlushKeys(Console& console) {
  while (console.platform.keyboard.Poll()) {
  }
}

KeyTriple GETKEY(Console& console, int cursor_shape, int page, int row, int column) {
  FlushKeys(console);
  ConsoleState saved = console.state;
  (void)page;  // only page 0 is ever shown
  console.state.cursor_row = row;
  console.state.cursor_column = column;
  console.state.cursor_start = (cursor_shape >> 8) & 0xFF;
  console.state.cursor_end = cursor_shape & 0xFF;
  console.state.cursor_visible = true;
  platform::KeyPress press = WaitKey(console);
  console.state = saved;
  console.state.cursor_visible = false;
  return KeyTriple{console.platform.keyboard.ShiftState() | (press.shift & 0x7F), press.key.scan,
                   press.key.ascii};
}

}  // namespace veldrix::console
