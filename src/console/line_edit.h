// LINEEDIT: the self-contained one-line field editor behind the name and title dialogs.
//
// The field is a fixed number of positions (1..255, numbered from 1) shown on the screen from
// `at` on, running on into the next row past column 80. Positions not yet typed hold the fill
// character. The caller has drawn the field already; the editor redraws it after every change.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/screen_types.h"

namespace veldrix::console {

// Status codes that end the edit before any key is read.
inline constexpr int kLineEditEmptyField = 257;
inline constexpr int kLineEditTextTooLong = 258;

struct LineEditRequest {
  std::string initial_text;  // at most as long as the field (CP437 bytes)
  Attribute attribute{};     // used to redraw the field
  int overwrite_shape = 7;   // cursor shapes: high byte start line, low byte end line
  int insert_shape = 1031;
  uint8_t fill_char = '_';
  Pos at{};  // where position 1 is
  // Any extended key other than Ins and Del ends the edit.
  bool exit_on_extended_keys = false;
  // Any key pressed with Ctrl held ends the edit.
  bool exit_on_ctrl = false;
  // Characters below 32 (other than 8, 13, 27) are typed into the field.
  bool accept_control_characters = false;
  int start_position = 0;  // 0: the first position holding something real, or 1
};

struct LineEditResult {
  // In: a text whose length is the field length. Out: the field, all positions, with character
  // 0 right after the last real character (in position 1 when there is none); callers cut it at
  // the first character 0.
  std::string text;
  int shift_summary = 0;  // Shift keys held (0-2), +4 with Ctrl, +8 with Alt
  int scan = 0;           // of the key that ended the edit
  int ascii = 0;          // 0 for an extended key
  // The cursor position when the ending key was read, or one of the kLineEdit codes above (then
  // nothing else in the result has changed).
  int status = 0;
};

// Edits the field until Enter, Esc or another ending key. Keys are read with WaitKey; Insert
// mode starts as the keyboard's Insert state.
void LINEEDIT(Console& console, const LineEditRequest& request, LineEditResult& result);

}  // namespace veldrix::console
