// Turns the bytes a terminal sends for keys into the (ASCII, scan) pairs of the PC keyboard.
//
// A pure decoder: bytes go in with the time they arrived, keys come out; no terminal is
// needed, so every sequence can be tested. It knows the xterm families (CSI and SS3 with the
// "1;m" modifier parameter, "n;m ~"), what tmux and screen pass on, the Linux console's
// function keys (ESC [ [ A..E) and rxvt's variants, whatever TERM says.
//
// A lone Esc cannot be told from the start of a sequence until a little time has passed with
// no following byte: kEscapeTimeoutMs. Esc followed at once by a character is Alt+character.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace veldrix::platform::terminal {

inline constexpr int kEscapeTimeoutMs = 50;

class KeyDecoder {
 public:
  // Adds bytes that arrived at now_ms (any clock that counts milliseconds).
  void Feed(std::string_view bytes, int64_t now_ms);
  // The next complete key, if any. Bytes that may still begin a sequence wait until
  // kEscapeTimeoutMs have passed since the last byte arrived.
  std::optional<KeyPress> Next(int64_t now_ms);
  // Milliseconds until waiting bytes are taken as they stand (0: a key is ready); -1 when no
  // bytes are waiting.
  int MsUntilTimeout(int64_t now_ms) const;
  // The Insert toggle, flipped by every Ins press.
  bool insert_on() const { return insert_on_; }

 private:
  std::optional<KeyPress> Take(bool forced);
  std::deque<KeyPress> ready_;
  std::string pending_;
  int64_t last_byte_ms_ = 0;
  bool insert_on_ = false;
};

}  // namespace veldrix::platform::terminal
