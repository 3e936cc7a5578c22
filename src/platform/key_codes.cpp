/*
 * Translates between characters, key names and the ASCII and scan code pairs of PC keys. Two
 * constant tables drive it: the named keys, searched from the top by KeyFromName and KeyName, and
 * the scan codes of the printable characters, indexed by ScanForAscii. CharKey and the Ctrl+letter
 * branch of KeyFromName get their scan codes through ScanForAscii, so they follow the same table.
 */
#include "platform/key_codes.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace veldrix::platform {

namespace {

// One row serves both directions. KeyFromName returns all three codes, but KeyName compares only
// ascii and scan, so if two rows shared that pair the upper one would give the name.
struct NamedKey {
  std::string_view name;
  uint8_t ascii;
  uint8_t scan;
  uint8_t shift;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 13, scan::kEnter, 0},       {"Esc", 27, scan::kEsc, 0},
    {"Tab", 9, scan::kTab, 0},            {"Backspace", 8, scan::kBackspace, 0},
    {"Space", 32, scan::kSpace, 0},       {"Shift+Tab", 0, scan::kTab, kShiftLeft},
    {"Home", 0, scan::kHome, 0},          {"Up", 0, scan::kUp, 0},
    {"PgUp", 0, scan::kPgUp, 0},          {"Left", 0, scan::kLeft, 0},
    {"Right", 0, scan::kRight, 0},        {"End", 0, scan::kEnd, 0},
    {"Down", 0, scan::kDown, 0},          {"PgDn", 0, scan::kPgDn, 0},
    {"Ins", 0, scan::kIns, 0},            {"Del", 0, scan::kDel, 0},
    {"Ctrl+Left", 0, scan::kCtrlLeft, kShiftCtrl},
    {"Ctrl+Right", 0, scan::kCtrlRight, kShiftCtrl},
    {"Ctrl+End", 0, scan::kCtrlEnd, kShiftCtrl},
    {"Ctrl+Home", 0, scan::kCtrlHome, kShiftCtrl},
    {"Ctrl+PgUp", 0, scan::kCtrlPgUp, kShiftCtrl},
    {"Ctrl+PgDn", 0, scan::kCtrlPgDn, kShiftCtrl},
    {"Ctrl+Break", 0, 0, kShiftCtrl},
    // Keypad with Num Lock on: the digit with the keypad key's scan code.
    {"KP7", '7', 71, 0}, {"KP8", '8', 72, 0}, {"KP9", '9', 73, 0}, {"KP-", '-', 74, 0},
    {"KP4", '4', 75, 0}, {"KP5", '5', 76, 0}, {"KP6", '6', 77, 0}, {"KP+", '+', 78, 0},
    {"KP1", '1', 79, 0}, {"KP2", '2', 80, 0}, {"KP3", '3', 81, 0}, {"KP0", '0', 82, 0},
    {"KP.", '.', 83, 0},
};

// US layout: scan codes of the keys for ASCII 32..126 (shifted characters share their key).
constexpr std::array<uint8_t, 95> kAsciiScan = {
    57, 2, 40, 4, 5, 6, 8, 40, 10, 11, 9, 13, 51, 12, 52, 53,   // space ! " # $ % & ' ( ) * + , - . /
    11, 2, 3, 4, 5, 6, 7, 8, 9, 10,                             // 0-9
    39, 39, 51, 13, 52, 53, 3,                                  // : ; < = > ? @
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44,                                                 // A-Z
    26, 43, 27, 7, 12, 41,                                      // [ \ ] ^ _ `
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44,                                                 // a-z
    26, 43, 27, 41,                                             // { | } ~
};
// clang-format on

}  // namespace

uint8_t ScanForAscii(uint8_t ascii) {
  if (ascii >= 32 && ascii <= 126) return kAsciiScan[ascii - 32];
  // These codes are also Ctrl+H, Ctrl+I, Ctrl+M and Ctrl+[; testing them before the Ctrl+letter
  // range makes them the keys that have their own names.
  switch (ascii) {
    case 8:
      return scan::kBackspace;
    case 9:
      return scan::kTab;
    case 13:
      return scan::kEnter;
    case 27:
      return scan::kEsc;
    default:
      break;
  }
  // Code 3 becomes 'c', index 67 in the table, and so scan code 46.
  if (ascii >= 1 && ascii <= 26) return kAsciiScan['a' + ascii - 1 - 32];  // Ctrl+letter
  return 0;
}

KeyPress CharKey(uint8_t ascii) {
  // 'A' and 'a' share scan code 30; the capital also carries the left Shift bit.
  uint8_t shift = (ascii >= 'A' && ascii <= 'Z') ? kShiftLeft : 0;
  return KeyPress{PcKey{ascii, ScanForAscii(ascii)}, shift};
}

// Matching is exact and case-sensitive, apart from the letter after "Ctrl+". The table goes first,
// and the patterns below cover the numbered and lettered keys it does not list; an unknown name
// gives nothing.
std::optional<KeyPress> KeyFromName(std::string_view name) {
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == name) return KeyPress{PcKey{k.ascii, k.scan}, k.shift};
  }
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // Function keys have consecutive scan codes: "F10" gives 59 + 10 - 1 = 68. "F0" and "F11" are
    // refused.
    if (n >= 1 && n <= 10) return KeyPress{PcKey{0, static_cast<uint8_t>(scan::kF1 + n - 1)}, 0};
    return std::nullopt;
  }
  if (name.starts_with("Alt+F")) {
    int n = 0;
    for (char c : name.substr(5)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // Without digits, as in "Alt+F", n stays 0 and fails this range check.
    if (n >= 1 && n <= 10)
      return KeyPress{PcKey{0, static_cast<uint8_t>(scan::kAltF1 + n - 1)}, kShiftAlt};
    return std::nullopt;
  }
  // "Ctrl+c" and "Ctrl+C" both give ASCII 3 with scan code 46.
  if (name.size() == 6 && name.starts_with("Ctrl+") &&
      std::isalpha(static_cast<unsigned char>(name[5]))) {
    uint8_t letter = static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(name[5])));
    uint8_t ascii = static_cast<uint8_t>(letter - 'A' + 1);
    return KeyPress{PcKey{ascii, ScanForAscii(ascii)}, kShiftCtrl};
  }
  return std::nullopt;
}

// The table comes first so that keypad 7 (55, 71) reads KP7, while the main 7 key (55, 8) falls
// through to the quoted character. Alt+F1 matches none of the cases and prints as Key(0,104).
std::string KeyName(PcKey key) {
  for (const NamedKey& k : kNamedKeys) {
    if (k.ascii == key.ascii && k.scan == key.scan) return std::string(k.name);
  }
  if (key.ascii == 0 && key.scan >= scan::kF1 && key.scan <= scan::kF10)
    return "F" + std::to_string(key.scan - scan::kF1 + 1);
  if (key.ascii >= 32 && key.ascii < 127)
    return std::string("\"") + static_cast<char>(key.ascii) + "\"";
  char buf[32];
  std::snprintf(buf, sizeof buf, "Key(%d,%d)", key.ascii, key.scan);
  return buf;
}

}  // namespace veldrix::platform
