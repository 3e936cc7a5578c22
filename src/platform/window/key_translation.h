// SDL's key events as the PC BIOS would deliver them: (ASCII, scan) pairs and the shift byte.
//
// The scan code comes from the physical key (SDL's scancode), as the keyboard sends it. The
// character of an ordinary key comes from the text SDL reports right after the key press, so
// that the user's own layout (and Shift, Caps Lock, AltGr, dead keys) decide it; the
// characters of code page 437 beyond ASCII (accented letters and the like) are typed as
// their codes. Keys with Ctrl or Alt, and the keys that type no text, are translated from the
// key press alone, with the codes an enhanced keyboard's BIOS gives them.
//
// Pure: no SDL call is made here, only its types and constants are used.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform::window {

// The shift byte's bits 0-6 for SDL's modifier state (Insert, bit 7, is the keyboard's own).
uint8_t ShiftBitsFor(uint16_t mod);

enum class KeyAction {
  kNone,              // no key for the program (a modifier, a key the BIOS ignores)
  kKey,               // `press` is the key
  kAwaitText,         // the key types text: its character comes with the next text event
  kToggleFullScreen,  // Alt+Enter
};

struct KeyTranslation {
  KeyAction action = KeyAction::kNone;
  KeyPress press;  // kKey: the key; kAwaitText: the scan code and shift bits
};

KeyTranslation TranslateKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod);

// The code page 437 codes of UTF-8 text, one a character; characters it lacks are left out.
std::vector<uint8_t> Cp437FromUtf8(std::string_view text);

// Turns a stream of key presses and text events into keys, pairing each text event with the
// key press it came from.
class KeyAssembler {
 public:
  // A key press (repeats included). Returns the key if it is complete on its own.
  std::optional<KeyPress> KeyDown(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod,
                                  bool& toggle_full_screen);
  // Text typed; returns its keys.
  std::vector<KeyPress> Text(std::string_view utf8);

 private:
  std::optional<KeyPress> awaiting_;  // a key whose character is still to come
  bool swallow_text_ = false;         // the last key press was complete: its text is not a key
};

}  // namespace veldrix::platform::window
