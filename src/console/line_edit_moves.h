// LINEEDIT's decisions, as a pure function of the field and a key: what a key does to the
// text, the cursor position and the insert mode, when it chirps, and which keys end the edit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace veldrix::console {

// What the caller's request says about the keys.
struct LineEditRules {
  uint8_t fill_char = '_';
  bool exit_on_extended_keys = false;      // any extended key other than Ins and Del ends the edit
  bool exit_on_ctrl = false;               // any key pressed with Ctrl held ends the edit
  bool accept_control_characters = false;  // characters below 32 (not 8, 13, 27) are typed
};

struct LineEditState {
  std::string text;  // every position of the field; fill where nothing was typed
  int position = 1;  // the cursor, 1 .. length + 1
  bool insert = false;
  bool operator==(const LineEditState&) const = default;
};

struct LineEditStep {
  LineEditState state;
  int chirps = 0;     // error chirps to sound (0-2)
  bool ends = false;  // the key ends the edit
};

// The key as the editor reads it: keypad keys (scan 71-83) type a character only when they
// deliver the keypad's own digit or sign (Num Lock on), otherwise they are cursor keys, like
// the grey keys of an enhanced keyboard; Ctrl+Left and Ctrl+Right are always extended.
platform::PcKey ApplyKeypadRule(platform::PcKey key);

// One key press (with its shift byte), already through ApplyKeypadRule.
LineEditStep NextLineEditState(const LineEditRules& rules, const LineEditState& state,
                               platform::KeyPress press);

// The field as handed back: a terminator right after the last real character.
std::string FinishedLineEditText(const LineEditState& state, uint8_t fill_char);

}  // namespace veldrix::console
