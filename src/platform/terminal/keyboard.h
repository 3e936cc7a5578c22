// The keyboard of a real terminal: raw bytes from the terminal, decoded by KeyDecoder.
//
// The bytes are read and decoded here rather than by curses, because curses knows only the
// keys its terminfo entry names: under TERM=screen or linux, Ctrl+arrows, Ctrl+End, Ctrl+PgUp
// and Alt+F1 would arrive as loose bytes. One decoder for every terminal is also one that the
// tests can feed directly.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {

class TerminalKeyboard final : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalScreen& screen) : screen_(screen) {}

  std::optional<KeyPress> Poll() override;
  // Sleeps in poll() on the terminal and the resize pipe.
  void WaitForInput(int timeout_ms) override;
  // The Insert toggle; a terminal does not tell which modifier keys are held, so the key
  // presses carry their own Shift, Ctrl and Alt bits.
  uint8_t ShiftState() override { return decoder_.insert_on() ? kShiftInsert : 0; }

 private:
  void ReadWaitingBytes();
  void TakeResize();
  void TerminalLost();

  TerminalScreen& screen_;
  KeyDecoder decoder_;
};

}  // namespace veldrix::platform::terminal
