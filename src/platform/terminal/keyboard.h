// The keyboard of a real terminal: raw bytes from the terminal, decoded by KeyDecoder.
//
// The bytes are read and decoded here rather than by curses, because curses knows only the
// keys its terminfo entry names: under TERM=screen or linux, Ctrl+arrows, Ctrl+End, Ctrl+PgUp
// and Alt+F1 would arrive as loose bytes. One decoder for every terminal is also one that the
// tests can feed directly. The terminal's answers to the start-up queries come in among the
// keys and are kept here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal_conversation/key_decoder.h"
#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::platform::terminal {

class TerminalKeyboard final : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalScreen& screen) : screen_(screen) {}

  std::optional<KeyPress> Poll() override;
  // Sleeps in poll() on the terminal and the resize pipe; a negative timeout sleeps until
  // input, a resize or a signal comes, or until a lone Esc has waited long enough.
  void WaitForInput(int timeout_ms) override;

  // Reads typed characters in the screen's character set (once the screen is open).
  void UseScreenCharset();
  // Sends the start-up queries (StartupQueries); returns at once.
  void SendQueries(std::string_view term);
  // What the terminal answered, once its answers are all in or kAnswerWaitMs have passed since
  // SendQueries; keys that arrive meanwhile stay queued. Later calls wait no more: they give
  // what has come so far.
  const TerminalAnswers& AwaitAnswers();
  // The Insert toggle; a terminal does not tell which modifier keys are held, so the key
  // presses carry their own Shift, Ctrl and Alt bits.
  uint8_t ShiftState() override { return decoder_.insert_on() ? kShiftInsert : 0; }

 private:
  void ReadWaitingBytes();
  void TakeReports();
  void TakeResize();
  void TerminalLost();

  TerminalScreen& screen_;
  KeyDecoder decoder_;
  TerminalAnswers answers_;
  int64_t queries_sent_ms_ = -1;  // -1: not asked
};

}  // namespace veldrix::platform::terminal
