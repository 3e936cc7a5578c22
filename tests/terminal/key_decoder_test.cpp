// What each terminal family sends for the keys the program reads, and the PC key it must
// become. One table; a case that covers a quirk says which terminal has it.
#include "platform/terminal_conversation/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/chart_rendition/output_charset.h"
#include "platform/key_codes.h"

namespace veldrix::platform::terminal {
namespace {

constexpr uint8_t kS = kShiftLeft, kC = kShiftCtrl, kA = kShiftAlt, kIns = kShiftInsert;

struct KeyCase {
  const char* family;
  const char* key;
  std::string bytes;
  uint8_t ascii, scan, shift;
};

// clang-format off
const KeyCase kCases[] = {
    // xterm, VTE, kitty, foot and alike (TERM=xterm-256color), cursor keys in normal mode.
    {"xterm", "Up", "\x1b[A", 0, 72, 0},
    {"xterm", "Down", "\x1b[B", 0, 80, 0},
    {"xterm", "Right", "\x1b[C", 0, 77, 0},
    {"xterm", "Left", "\x1b[D", 0, 75, 0},
    {"xterm", "Home", "\x1b[H", 0, 71, 0},
    {"xterm", "End", "\x1b[F", 0, 79, 0},
    {"xterm", "PgUp", "\x1b[5~", 0, 73, 0},
    {"xterm", "PgDn", "\x1b[6~", 0, 81, 0},
    {"xterm", "Ins (turns Insert on)", "\x1b[2~", 0, 82, kIns},
    {"xterm", "Del", "\x1b[3~", 0, 83, 0},
    {"xterm", "F1", "\x1bOP", 0, 59, 0},
    {"xterm", "F2", "\x1bOQ", 0, 60, 0},
    {"xterm", "F3", "\x1bOR", 0, 61, 0},
    {"xterm", "F4", "\x1bOS", 0, 62, 0},
    {"xterm", "F5", "\x1b[15~", 0, 63, 0},
    {"xterm", "F6", "\x1b[17~", 0, 64, 0},
    {"xterm", "F7", "\x1b[18~", 0, 65, 0},
    {"xterm", "F8", "\x1b[19~", 0, 66, 0},
    {"xterm", "F9", "\x1b[20~", 0, 67, 0},
    {"xterm", "F10", "\x1b[21~", 0, 68, 0},
    {"xterm", "Ctrl+Left", "\x1b[1;5D", 0, 115, kC},
    {"xterm", "Ctrl+Right", "\x1b[1;5C", 0, 116, kC},
    {"xterm", "Ctrl+End", "\x1b[1;5F", 0, 117, kC},
    {"xterm", "Ctrl+Home", "\x1b[1;5H", 0, 119, kC},
    {"xterm", "Ctrl+PgDn", "\x1b[6;5~", 0, 118, kC},
    {"xterm", "Ctrl+PgUp", "\x1b[5;5~", 0, 132, kC},
    {"xterm", "Ctrl+Shift+Left", "\x1b[1;6D", 0, 115, kC | kS},
    {"xterm", "Shift+Up keeps the scan", "\x1b[1;2A", 0, 72, kS},
    {"xterm", "Alt+F1", "\x1b[1;3P", 0, 104, kA},
    {"xterm", "Alt+F9", "\x1b[20;3~", 0, 112, kA},
    {"xterm", "Shift+F1", "\x1b[1;2P", 0, 84, kS},
    {"xterm", "Ctrl+F10", "\x1b[21;5~", 0, 103, kC},
    {"xterm", "Alt wins over Ctrl", "\x1b[1;7D", 0, 155, kA | kC},
    {"xterm", "Shift+Tab", "\x1b[Z", 0, 15, kS},
    {"xterm", "Enter", "\r", 13, 28, 0},
    {"xterm", "Tab", "\t", 9, 15, 0},
    {"xterm", "Backspace (DEL byte)", "\x7f", 8, 14, 0},
    {"xterm", "Backspace (BS byte)", "\x08", 8, 14, 0},
    {"xterm", "a", "a", 'a', 30, 0},
    {"xterm", "A", "A", 'A', 30, kS},
    {"xterm", "Space", " ", ' ', 57, 0},
    {"xterm", "7 on the top row", "7", '7', 8, 0},
    {"xterm", "Ctrl+A", "\x01", 1, 30, kC},
    {"xterm", "Ctrl+C", "\x03", 3, 46, kC},
    {"xterm", "Ctrl+Z", "\x1a", 26, 44, kC},
    {"xterm", "Alt+X (Esc prefix)", "\x1bx", 0, 45, kA},
    {"xterm", "Alt+Shift+X", "\x1bX", 0, 45, kA | kS},
    {"xterm", "Alt+1", "\x1b" "1", 0, 120, kA},
    {"xterm", "application cursor Up", "\x1bOA", 0, 72, 0},
    {"xterm", "application Home", "\x1bOH", 0, 71, 0},
    {"xterm", "keypad 7, application keypad", "\x1bOw", '7', 71, 0},
    {"xterm", "keypad 6, application keypad", "\x1bOv", '6', 77, 0},
    {"xterm", "keypad 0, application keypad", "\x1bOp", '0', 82, 0},
    {"xterm", "keypad ., application keypad", "\x1bOn", '.', 83, 0},
    {"xterm", "keypad Enter", "\x1bOM", 13, 28, 0},
    {"xterm", "keypad 5 without Num Lock", "\x1b[E", 0, 76, 0},
    {"xterm", "text typed as UTF-8 (e acute)", "\xc3\xa9", 130, 0, 0},
    {"xterm", "modifyOtherKeys Ctrl+A", "\x1b[27;5;97~", 1, 30, kC},
    {"kitty", "CSI u Ctrl+A", "\x1b[97;5u", 1, 30, kC},
    // tmux and screen (TERM=screen, screen-256color, tmux-256color): Home and End as in the
    // VT220, modified keys passed through in the xterm form although screen's terminfo entry
    // names none of them.
    {"tmux/screen", "Home", "\x1b[1~", 0, 71, 0},
    {"tmux/screen", "End", "\x1b[4~", 0, 79, 0},
    {"tmux/screen", "F1", "\x1bOP", 0, 59, 0},
    {"tmux/screen", "Ctrl+Left", "\x1b[1;5D", 0, 115, kC},
    {"tmux/screen", "Ctrl+Right", "\x1b[1;5C", 0, 116, kC},
    {"tmux/screen", "Ctrl+End", "\x1b[1;5F", 0, 117, kC},
    {"tmux/screen", "Ctrl+PgUp", "\x1b[5;5~", 0, 132, kC},
    {"tmux/screen", "Ctrl+PgDn", "\x1b[6;5~", 0, 118, kC},
    {"tmux/screen", "Alt+F1", "\x1b[1;3P", 0, 104, kA},
    {"tmux/screen", "Alt+F9", "\x1b[20;3~", 0, 112, kA},
    {"tmux/screen", "Shift+Tab", "\x1b[Z", 0, 15, kS},
    {"tmux/screen", "application cursor Down", "\x1bOB", 0, 80, 0},
    // The Linux console (TERM=linux).
    {"linux", "F1", "\x1b[[A", 0, 59, 0},
    {"linux", "F2", "\x1b[[B", 0, 60, 0},
    {"linux", "F3", "\x1b[[C", 0, 61, 0},
    {"linux", "F4", "\x1b[[D", 0, 62, 0},
    {"linux", "F5", "\x1b[[E", 0, 63, 0},
    {"linux", "F6", "\x1b[17~", 0, 64, 0},
    {"linux", "F10", "\x1b[21~", 0, 68, 0},
    {"linux", "Home", "\x1b[1~", 0, 71, 0},
    {"linux", "End", "\x1b[4~", 0, 79, 0},
    {"linux", "Ins", "\x1b[2~", 0, 82, kIns},
    {"linux", "Del", "\x1b[3~", 0, 83, 0},
    {"linux", "PgUp", "\x1b[5~", 0, 73, 0},
    {"linux", "keypad 5 without Num Lock", "\x1b[G", 0, 76, 0},
    {"linux", "Backspace", "\x7f", 8, 14, 0},
    // rxvt and urxvt.
    {"rxvt", "Ctrl+Left", "\x1bOd", 0, 115, kC},
    {"rxvt", "Ctrl+Right", "\x1bOc", 0, 116, kC},
    {"rxvt", "Home", "\x1b[7~", 0, 71, 0},
    {"rxvt", "End", "\x1b[8~", 0, 79, 0},
    {"rxvt", "F1", "\x1b[11~", 0, 59, 0},
    {"rxvt", "Ctrl+End", "\x1b[8^", 0, 117, kC},
    {"rxvt", "Ctrl+PgUp", "\x1b[5^", 0, 132, kC},
};
// clang-format on

TEST(KeyDecoder, EachTerminalFamilysKeys) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.key);
    KeyDecoder decoder;
    decoder.Feed(c.bytes, 1000);
    std::optional<KeyPress> press = decoder.Next(1000);
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->key, (PcKey{c.ascii, c.scan})) << KeyName(press->key);
    EXPECT_EQ(press->shift, c.shift);
    EXPECT_FALSE(decoder.Next(5000).has_value()) << "a second key from one sequence";
  }
}

// Feeding one byte at a time, as a slow link delivers them, gives the same keys.
TEST(KeyDecoder, SequencesSplitAcrossReads) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.key);
    KeyDecoder decoder;
    std::optional<KeyPress> press;
    int64_t now = 1000;
    for (char byte : c.bytes) {
      EXPECT_FALSE(press.has_value()) << "key delivered before its last byte";
      decoder.Feed(std::string_view(&byte, 1), now);
      now += 5;
      if (!press) press = decoder.Next(now);
    }
    ASSERT_TRUE(press.has_value());
    EXPECT_EQ(press->key, (PcKey{c.ascii, c.scan}));
  }
}

std::vector<PcKey> Drain(KeyDecoder& decoder, int64_t now) {
  std::vector<PcKey> keys;
  while (std::optional<KeyPress> press = decoder.Next(now)) keys.push_back(press->key);
  return keys;
}

const PcKey kEsc{27, 1};

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 1000);
  EXPECT_TRUE(Drain(decoder, 1000).empty());
  EXPECT_TRUE(Drain(decoder, 1000 + kEscapeTimeoutMs - 1).empty());
  EXPECT_EQ(decoder.MsUntilTimeout(1000 + kEscapeTimeoutMs - 1), 1);
  EXPECT_EQ(Drain(decoder, 1000 + kEscapeTimeoutMs + 1), (std::vector<PcKey>{kEsc}));
  EXPECT_EQ(decoder.MsUntilTimeout(2000), -1);
  ASSERT_GE(kEscapeTimeoutMs, 25);
  ASSERT_LE(kEscapeTimeoutMs, 50);
}

TEST(KeyDecoder, EscThenLateCharacterIsTwoKeys) {
  // Esc pressed, the program busy for a while, then X: not Alt+X.
  KeyDecoder decoder;
  decoder.Feed("\x1b", 1000);
  decoder.Feed("x", 1000 + kEscapeTimeoutMs + 10);
  EXPECT_EQ(Drain(decoder, 1000 + kEscapeTimeoutMs + 10),
            (std::vector<PcKey>{kEsc, PcKey{'x', 45}}));
}

TEST(KeyDecoder, EscThenSequenceSoonAfterIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 1000);
  EXPECT_TRUE(Drain(decoder, 1020).empty());
  decoder.Feed("[1;5D", 1020);
  EXPECT_EQ(Drain(decoder, 1020), (std::vector<PcKey>{PcKey{0, 115}}));
}

TEST(KeyDecoder, EscPressedTwice) {
  KeyDecoder decoder;
  decoder.Feed("\x1b\x1b", 1000);
  std::vector<PcKey> keys = Drain(decoder, 1000);
  std::vector<PcKey> later = Drain(decoder, 1000 + kEscapeTimeoutMs);
  keys.insert(keys.end(), later.begin(), later.end());
  EXPECT_EQ(keys, (std::vector<PcKey>{kEsc, kEsc}));
}

TEST(KeyDecoder, UnknownAndCutOffSequencesAreDropped) {
  KeyDecoder decoder;
  // A mouse report, a focus report, an unknown ~ key, then a real key.
  decoder.Feed("\x1b[<0;10;5M\x1b[I\x1b[99~a", 1000);
  EXPECT_EQ(Drain(decoder, 1000), (std::vector<PcKey>{PcKey{'a', 30}}));
  // A sequence that never ends is dropped once the timeout passes; typing goes on.
  decoder.Feed("\x1b[1;5", 2000);
  EXPECT_TRUE(Drain(decoder, 2000 + kEscapeTimeoutMs).empty());
  decoder.Feed("b", 3000);
  EXPECT_EQ(Drain(decoder, 3000), (std::vector<PcKey>{PcKey{'b', 48}}));
}

TEST(KeyDecoder, InsertToggledByEachInsPress) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.insert_on());
  decoder.Feed("\x1b[2~a\x1b[2~a", 1000);
  std::vector<uint8_t> shifts;
  while (std::optional<KeyPress> press = decoder.Next(1000)) shifts.push_back(press->shift);
  EXPECT_EQ(shifts, (std::vector<uint8_t>{kIns, kIns, 0, 0}));
  EXPECT_FALSE(decoder.insert_on());
  // Ctrl+Ins is another key and leaves the toggle alone.
  decoder.Feed("\x1b[2;5~", 1000);
  EXPECT_EQ(decoder.Next(1000)->key, (PcKey{0, 146}));
  EXPECT_FALSE(decoder.insert_on());
}

TEST(KeyDecoder, SeveralKeysInOneRead) {
  KeyDecoder decoder;
  decoder.Feed("AB\x1b[A\r", 1000);
  EXPECT_EQ(Drain(decoder, 1000),
            (std::vector<PcKey>{PcKey{'A', 30}, PcKey{'B', 48}, PcKey{0, 72}, PcKey{13, 28}}));
}

// A terminal whose set is not UTF-8 sends a typed character as one byte of its set.
TEST(KeyDecoder, TextTypedInTheTerminalsOwnSet) {
  const OutputCharset latin1 = OutputCharset::Named("ISO-8859-1");
  std::array<uint8_t, 128> codes{};
  for (int byte = 0x80; byte < 0x100; ++byte)
    codes[static_cast<size_t>(byte - 0x80)] = latin1.CodeForByte(static_cast<uint8_t>(byte));
  KeyDecoder decoder;
  decoder.UseSingleByteInput(codes);
  // é, ¤ (not in code page 437: dropped), £, Up, a.
  decoder.Feed("\xe9\xa4\xa3\x1b[Aa", 1000);
  EXPECT_EQ(Drain(decoder, 1000),
            (std::vector<PcKey>{PcKey{130, 0}, PcKey{156, 0}, PcKey{0, 72}, PcKey{'a', 30}}));
}

// The decoder's cost is linear in its input whatever the input is: an answer that never ends,
// an APC over its bound, a key's sequence that never ends, and a long burst of keys in one read
// each cost about what the same number of typed bytes in ordinary reads does, side by side in
// one run (a decoder that parses its waiting bytes again on every read takes hundreds of times
// as long).
TEST(KeyDecoder, CostIsLinearWhateverTheInput) {
  constexpr size_t kBytes = 512 * 1024;
  constexpr size_t kRead = 256;  // what the keyboard reads at once
  const auto fill = [](std::string start, std::string_view unit) {
    while (start.size() < kBytes) start += unit;
    return start;
  };
  const auto seconds = [](const std::string& stream, size_t read_size) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      KeyDecoder decoder;
      int64_t now = 0;
      size_t keys = 0;
      for (size_t at = 0; at < stream.size(); at += read_size) {
        decoder.Feed(std::string_view(stream).substr(at, read_size), now++);
        while (decoder.Next(now)) ++keys;
      }
      EXPECT_LE(keys, stream.size());
      best = std::min(
          best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  const std::string typed = fill("", "the quick brown fox jumps ");
  const double plain = seconds(typed, kRead);
  struct Case {
    const char* what;
    std::string stream;
    size_t read_size;
  };
  const Case cases[] = {
      {"an endless device attributes answer", fill("\x1b[?62", ";4"), kRead},
      {"an endless APC", fill("\x1b_Gi=31;", "M"), kRead},
      {"a key's sequence that never ends", fill("\x1b[1", ";1"), kRead},
      {"keys in one read", typed, kBytes},
  };
  for (const Case& c : cases) {
    const double ratio = seconds(c.stream, c.read_size) / plain;
    EXPECT_LT(ratio, 3.0) << c.what;
    std::printf("%-40s %6.2f x typed bytes\n", c.what, ratio);
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
