// PC keyboard codes: the (ASCII, scan) pairs the BIOS delivers, and readable names for them
// (used by key scripts and by the terminal back end's decoder).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace veldrix::platform {

namespace scan {
inline constexpr uint8_t kEsc = 1, kBackspace = 14, kTab = 15, kEnter = 28, kSpace = 57;
inline constexpr uint8_t kF1 = 59, kF10 = 68;
inline constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                         kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr uint8_t kAltF1 = 104, kAltF9 = 112, kAltF10 = 113;
inline constexpr uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118,
                         kCtrlHome = 119, kCtrlPgUp = 132;
}  // namespace scan

// The scan code of the US keyboard key that types this ASCII character (0 when none).
uint8_t ScanForAscii(uint8_t ascii);

// An ordinary key: the character with its key's scan code.
KeyPress CharKey(uint8_t ascii);

// A key by name: "Enter", "Esc", "Tab", "Backspace", "Space", "Up", "Down", "Left", "Right",
// "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1".."F10", "Shift+Tab", "Alt+F1".."Alt+F10",
// "Ctrl+Left", "Ctrl+Right", "Ctrl+End", "Ctrl+Home", "Ctrl+PgUp", "Ctrl+PgDn", "Ctrl+Break",
// "Ctrl+A".."Ctrl+Z", "KP0".."KP9", "KP." (keypad with Num Lock on).
std::optional<KeyPress> KeyFromName(std::string_view name);

// An ASCII letter key (or a scan code taken as one) in upper case, anything else as it is:
// menus and prompts compare keys so, and only a-z change, as on the PC.
constexpr uint8_t UpperCaseKey(uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<uint8_t>(code - 'a' + 'A') : code;
}

// A readable name for a key, for test failure messages.
std::string KeyName(PcKey key);

}  // namespace veldrix::platform
