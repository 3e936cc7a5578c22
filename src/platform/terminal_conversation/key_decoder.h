// Turns the bytes a terminal sends for keys into the (ASCII, scan) pairs of the PC keyboard.
//
// A pure decoder: bytes go in with the time they arrived, keys come out; no terminal is
// needed, so every sequence can be tested. It knows the xterm families (CSI and SS3 with the
// "1;m" modifier parameter, "n;m ~"), what tmux and screen pass on, the Linux console's
// function keys (ESC [ [ A..E) and rxvt's variants, whatever TERM says.
//
// A lone Esc cannot be told from the start of a sequence until a little time has passed with
// no following byte: kEscapeTimeoutMs. Esc followed at once by a character is Alt+character.
//
// The terminal's answers to the program's start-up queries arrive on the same stream as the
// keys; they come out as reports (NextReport), never as keys. An answer is known as one from
// its first bytes and waits for its end up to kAnswerTimeoutMs between pieces; a sequence
// longer than any answer or key (kLongestCsiBytes, kLongestApcBytes) is dropped whole, its
// end included. Each byte is looked at a bounded number of times: the cost is linear in the
// input however it is split.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform::terminal {

inline constexpr int kEscapeTimeoutMs = 50;
// How long the start of a kitty graphics answer waits for its end: over a slow link it may
// come in pieces further apart than a key's bytes ever are.
inline constexpr int kAnswerTimeoutMs = 1000;
// The longest CSI (and SS3) sequence taken, and the longest APC string (a kitty graphics
// answer), counted from the Esc to the last byte.
inline constexpr size_t kLongestCsiBytes = 256;
inline constexpr size_t kLongestApcBytes = 8192;

// An answer of the terminal to a query.
struct TerminalReport {
  enum class Kind {
    kDeviceAttributes,  // CSI ? a ; b ... c; values: the attributes (4 = sixel graphics)
    kKittyGraphics,     // APC G ... ; OK ST; values empty; ok: whether it said OK
    kTextAreaPixels,    // CSI 4 ; height ; width t; values: {height, width}
    kCellPixels,        // CSI 6 ; height ; width t; values: {height, width}
  };
  Kind kind = Kind::kDeviceAttributes;
  std::vector<int> values;
  bool ok = false;
  bool operator==(const TerminalReport&) const = default;
};

class KeyDecoder {
 public:
  // Adds bytes that arrived at now_ms (any clock that counts milliseconds).
  void Feed(std::string_view bytes, int64_t now_ms);
  // The next complete key, if any. Bytes that may still begin a sequence wait until
  // kEscapeTimeoutMs have passed since the last byte arrived.
  std::optional<KeyPress> Next(int64_t now_ms);
  // The next answer of the terminal among the bytes fed so far, if any.
  std::optional<TerminalReport> NextReport(int64_t now_ms);
  // Milliseconds until waiting bytes are taken as they stand (0: a key is ready); -1 when no
  // bytes are waiting.
  int MsUntilTimeout(int64_t now_ms) const;
  // The Insert toggle, flipped by every Ins press.
  bool insert_on() const { return insert_on_; }
  // For a terminal whose set is not UTF-8: the code page 437 code of each byte 0x80-0xFF it
  // sends for a typed character (0: none). Without it such bytes are read as UTF-8.
  void UseSingleByteInput(const std::array<uint8_t, 128>& codes);

 private:
  // A sequence over its bound, whose bytes are dropped until its end.
  enum class Dropping { kNone, kCsi, kSs3, kApc };

  // Decodes every complete sequence waiting into keys and reports.
  void Decode(int64_t now_ms);
  std::string_view Waiting() const;
  void Consume(size_t count);
  // Drops the waiting bytes of the sequence being dropped; true when its end came.
  bool SkipDropped();

  std::deque<KeyPress> ready_;
  std::deque<TerminalReport> reports_;
  std::string pending_;  // bytes not decoded yet start at head_
  size_t head_ = 0;
  size_t searched_ = 0;  // how far the sequence at head_ was searched for its end
  Dropping dropping_ = Dropping::kNone;
  bool dropping_answer_ = false;  // it waits as long as an answer does
  bool dropped_esc_ = false;      // the last byte dropped of an APC was Esc
  int64_t last_byte_ms_ = 0;
  bool insert_on_ = false;
  bool single_byte_ = false;
  std::array<uint8_t, 128> single_byte_codes_{};
};

}  // namespace veldrix::platform::terminal
