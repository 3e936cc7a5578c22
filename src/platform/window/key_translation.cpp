#include "platform/window/key_translation.h"

#include <array>

#include "platform/codepage/cp437.h"
#include "platform/key_codes.h"

namespace veldrix::platform::window {

namespace {

// Scan codes of the PC keyboard (set 1) for SDL's scancodes, which number the keys by their
// USB usage: 4-29 the letters a-z, 30-39 the digits 1-0, and so on.
// clang-format off
constexpr std::array<uint8_t, 101> kScanOfUsage = {
    0, 0, 0, 0,
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a-m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n-z
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11,                      // 1-9, 0
    28, 1, 14, 15, 57,                                   // Enter, Esc, Backspace, Tab, Space
    12, 13, 26, 27, 43, 43, 39, 40, 41, 51, 52, 53,      // - = [ ] \ # ; ' ` , . /
    58,                                                  // Caps Lock
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88,      // F1-F12
    55, 70, 69,                                          // Print Screen, Scroll Lock, Pause
    82, 71, 73, 83, 79, 81, 77, 75, 80, 72,              // Ins Home PgUp Del End PgDn, arrows
    69, 53, 55, 74, 78, 28,                              // Num Lock, keypad / * - + Enter
    79, 80, 81, 75, 76, 77, 71, 72, 73, 82, 83,          // keypad 1-9, 0, .
    86,                                                  // the key left of Z on ISO keyboards
};
// clang-format on

uint8_t ScanOf(SDL_Scancode scancode) {
  const auto usage = static_cast<size_t>(scancode);
  return usage < kScanOfUsage.size() ? kScanOfUsage[usage] : 0;
}

// The extended keys and their scan codes plain, with Shift, with Ctrl and with Alt, as an
// enhanced keyboard's BIOS gives them (0: none).
struct ExtendedKey {
  SDL_Scancode scancode;
  uint8_t plain, shift, ctrl, alt;
};
// clang-format off
constexpr ExtendedKey kExtendedKeys[] = {
    {SDL_SCANCODE_UP, 72, 72, 141, 152},       {SDL_SCANCODE_DOWN, 80, 80, 145, 160},
    {SDL_SCANCODE_RIGHT, 77, 77, 116, 157},    {SDL_SCANCODE_LEFT, 75, 75, 115, 155},
    {SDL_SCANCODE_HOME, 71, 71, 119, 151},     {SDL_SCANCODE_END, 79, 79, 117, 159},
    {SDL_SCANCODE_PAGEUP, 73, 73, 132, 153},   {SDL_SCANCODE_PAGEDOWN, 81, 81, 118, 161},
    {SDL_SCANCODE_INSERT, 82, 82, 146, 162},   {SDL_SCANCODE_DELETE, 83, 83, 147, 163},
    {SDL_SCANCODE_F1, 59, 84, 94, 104},        {SDL_SCANCODE_F2, 60, 85, 95, 105},
    {SDL_SCANCODE_F3, 61, 86, 96, 106},        {SDL_SCANCODE_F4, 62, 87, 97, 107},
    {SDL_SCANCODE_F5, 63, 88, 98, 108},        {SDL_SCANCODE_F6, 64, 89, 99, 109},
    {SDL_SCANCODE_F7, 65, 90, 100, 110},       {SDL_SCANCODE_F8, 66, 91, 101, 111},
    {SDL_SCANCODE_F9, 67, 92, 102, 112},       {SDL_SCANCODE_F10, 68, 93, 103, 113},
    {SDL_SCANCODE_F11, 133, 135, 137, 139},    {SDL_SCANCODE_F12, 134, 136, 138, 140},
};
// The keypad's digit keys without Num Lock act as these extended keys (5 has its own code).
constexpr ExtendedKey kKeypadAsExtended[] = {
    {SDL_SCANCODE_KP_7, 71, 71, 119, 0},  {SDL_SCANCODE_KP_8, 72, 72, 141, 0},
    {SDL_SCANCODE_KP_9, 73, 73, 132, 0},  {SDL_SCANCODE_KP_4, 75, 75, 115, 0},
    {SDL_SCANCODE_KP_5, 76, 76, 143, 0},  {SDL_SCANCODE_KP_6, 77, 77, 116, 0},
    {SDL_SCANCODE_KP_1, 79, 79, 117, 0},  {SDL_SCANCODE_KP_2, 80, 80, 145, 0},
    {SDL_SCANCODE_KP_3, 81, 81, 118, 0},  {SDL_SCANCODE_KP_0, 82, 82, 146, 0},
    {SDL_SCANCODE_KP_PERIOD, 83, 83, 147, 0},
};
// clang-format on

bool IsModifierKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

bool IsKeypadDigitOrPoint(SDL_Scancode scancode) {
  return (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) ||
         scancode == SDL_SCANCODE_KP_PERIOD;
}

// Alt with the keys of the top row: their own codes.
uint8_t AltTopRowScan(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
    return static_cast<uint8_t>(120 + (scancode - SDL_SCANCODE_1));  // 120-129
  if (scancode == SDL_SCANCODE_MINUS) return 130;
  if (scancode == SDL_SCANCODE_EQUALS) return 131;
  return 0;
}

// Ctrl with a character key: its control code, as the BIOS makes it.
std::optional<PcKey> CtrlCharacter(SDL_Scancode scancode, SDL_Keycode keycode) {
  const uint8_t scan_code = ScanOf(scancode);
  if (keycode >= SDLK_a && keycode <= SDLK_z)
    return PcKey{static_cast<uint8_t>(keycode - SDLK_a + 1), scan_code};
  switch (keycode) {
    case SDLK_LEFTBRACKET:
      return PcKey{27, scan_code};
    case SDLK_BACKSLASH:
      return PcKey{28, scan_code};
    case SDLK_RIGHTBRACKET:
      return PcKey{29, scan_code};
    case SDLK_6:
      return PcKey{30, scan_code};
    case SDLK_MINUS:
      return PcKey{31, scan_code};
    case SDLK_2:
      return PcKey{0, 3};  // Ctrl+@
    case SDLK_SPACE:
      return PcKey{32, scan_code};
    default:
      return std::nullopt;
  }
}

KeyTranslation Key(uint8_t ascii, uint8_t scan_code, uint8_t shift) {
  return KeyTranslation{KeyAction::kKey, KeyPress{PcKey{ascii, scan_code}, shift}};
}

std::optional<KeyTranslation> Extended(const ExtendedKey& key, uint8_t shift) {
  uint8_t scan_code = key.plain;
  if (shift & kShiftAlt)
    scan_code = key.alt;
  else if (shift & kShiftCtrl)
    scan_code = key.ctrl;
  else if (shift & (kShiftLeft | kShiftRight))
    scan_code = key.shift;
  if (scan_code == 0) return KeyTranslation{};
  return Key(0, scan_code, shift);
}

}  // namespace

uint8_t ShiftBitsFor(uint16_t mod) {
  uint8_t bits = 0;
  if (mod & KMOD_RSHIFT) bits |= kShiftRight;
  if (mod & KMOD_LSHIFT) bits |= kShiftLeft;
  if (mod & KMOD_CTRL) bits |= kShiftCtrl;
  // AltGr types characters; only a plain Alt is the PC's Alt.
  if ((mod & KMOD_LALT) || ((mod & KMOD_RALT) && !(mod & KMOD_MODE))) bits |= kShiftAlt;
  if (mod & KMOD_SCROLL) bits |= 0x10;
  if (mod & KMOD_NUM) bits |= 0x20;
  if (mod & KMOD_CAPS) bits |= 0x40;
  return bits;
}

KeyTranslation TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod) {
  if (IsModifierKey(scancode)) return KeyTranslation{};
  const uint8_t shift = ShiftBitsFor(mod);
  const bool shifted = (shift & (kShiftLeft | kShiftRight)) != 0;
  const bool ctrl = (shift & kShiftCtrl) != 0;
  const bool alt = (shift & kShiftAlt) != 0;
  const uint8_t scan_code = ScanOf(scancode);

  for (const ExtendedKey& key : kExtendedKeys) {
    if (key.scancode == scancode) return *Extended(key, shift);
  }
  if (IsKeypadDigitOrPoint(scancode)) {
    // Num Lock on types the digit; Shift turns it back into a cursor key, as on the PC.
    const bool digits = ((mod & KMOD_NUM) != 0) != shifted;
    if (!digits || ctrl || alt) {
      for (const ExtendedKey& key : kKeypadAsExtended) {
        if (key.scancode == scancode) return *Extended(key, shift);
      }
    }
    return KeyTranslation{KeyAction::kAwaitText, KeyPress{PcKey{0, scan_code}, shift}};
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (alt) return KeyTranslation{KeyAction::kToggleFullScreen, {}};
      return Key(ctrl ? 10 : 13, scan::kEnter, shift);
    case SDL_SCANCODE_ESCAPE:
      return Key(alt ? 0 : 27, scan::kEsc, shift);
    case SDL_SCANCODE_BACKSPACE:
      if (alt) return Key(0, scan::kBackspace, shift);
      return Key(ctrl ? 127 : 8, scan::kBackspace, shift);
    case SDL_SCANCODE_TAB:
      if (alt) return Key(0, 165, shift);
      if (ctrl) return Key(0, 148, shift);
      return shifted ? Key(0, scan::kTab, shift) : Key(9, scan::kTab, shift);
    case SDL_SCANCODE_PAUSE:
    case SDL_SCANCODE_CANCEL:
      // Ctrl+Break; Pause alone holds a PC until the next key, which a window need not copy.
      if (ctrl) return Key(0, 0, shift);
      return KeyTranslation{};
    case SDL_SCANCODE_KP_DIVIDE:
    case SDL_SCANCODE_KP_MULTIPLY:
    case SDL_SCANCODE_KP_MINUS:
    case SDL_SCANCODE_KP_PLUS:
      if (ctrl || alt) return KeyTranslation{};
      return KeyTranslation{KeyAction::kAwaitText, KeyPress{PcKey{0, scan_code}, shift}};
    default:
      break;
  }
  if (scan_code == 0 || scancode == SDL_SCANCODE_PRINTSCREEN) return KeyTranslation{};
  if (alt) {
    const uint8_t top_row = AltTopRowScan(scancode);
    return Key(0, top_row != 0 ? top_row : scan_code, shift);
  }
  if (ctrl) {
    if (std::optional<PcKey> key = CtrlCharacter(scancode, keycode))
      return Key(key->ascii, key->scan, shift);
    return KeyTranslation{};
  }
  return KeyTranslation{KeyAction::kAwaitText, KeyPress{PcKey{0, scan_code}, shift}};
}

std::vector<uint8_t> Cp437FromUtf8(std::string_view text) {
  static const std::array<char32_t, 256> kUnicode = [] {
    std::array<char32_t, 256> table{};
    for (int code = 0; code < 256; ++code)
      table[static_cast<size_t>(code)] = Cp437ToUnicode(static_cast<uint8_t>(code));
    return table;
  }();
  std::vector<uint8_t> codes;
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size()) break;
    char32_t code_point = length == 1   ? lead
                          : length == 2 ? lead & 0x1F
                          : length == 3 ? lead & 0x0F
                                        : lead & 0x07;
    for (size_t i = 1; i < length; ++i)
      code_point = (code_point << 6) | (static_cast<uint8_t>(text[at + i]) & 0x3F);
    at += length;
    if (code_point >= 32 && code_point < 127) {
      codes.push_back(static_cast<uint8_t>(code_point));
      continue;
    }
    for (size_t code = 128; code < 256; ++code) {
      if (kUnicode[code] == code_point) {
        codes.push_back(static_cast<uint8_t>(code));
        break;
      }
    }
  }
  return codes;
}

std::optional<KeyPress> KeyAssembler::KeyDown(SDL_Scancode scancode, SDL_Keycode keycode,
                                              uint16_t mod, bool& toggle_full_screen) {
  // A key still waiting for its text typed none (a dead key, say): it is dropped.
  awaiting_.reset();
  swallow_text_ = false;
  toggle_full_screen = false;
  const KeyTranslation translation = TranslateKeyDown(scancode, keycode, mod);
  switch (translation.action) {
    case KeyAction::kNone:
      return std::nullopt;
    case KeyAction::kToggleFullScreen:
      toggle_full_screen = true;
      swallow_text_ = true;
      return std::nullopt;
    case KeyAction::kAwaitText:
      awaiting_ = translation.press;
      return std::nullopt;
    case KeyAction::kKey:
      swallow_text_ = true;  // Alt+letter, for one, also reports its letter as text
      return translation.press;
  }
  return std::nullopt;
}

std::vector<KeyPress> KeyAssembler::Text(std::string_view utf8) {
  std::vector<KeyPress> keys;
  if (swallow_text_) {
    swallow_text_ = false;
    return keys;
  }
  for (uint8_t code : Cp437FromUtf8(utf8)) {
    if (awaiting_) {
      keys.push_back(KeyPress{PcKey{code, awaiting_->key.scan}, awaiting_->shift});
      awaiting_.reset();
    } else {
      // Text with no key press of its own, from an input method.
      keys.push_back(KeyPress{PcKey{code, ScanForAscii(code)}, 0});
    }
  }
  awaiting_.reset();
  return keys;
}

}  // namespace veldrix::platform::window
