#include "console/line_edit.h"

#include <algorithm>
#include <string_view>

#include "console/keys.h"
#include "console/line_edit_moves.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/key_codes.h"

namespace veldrix::console {

namespace {

// Each Shift key counts 1, so both give 2, and left Shift with Ctrl gives 5.
int ShiftSummary(uint8_t shift) {
  int summary =
      ((shift & platform::kShiftRight) ? 1 : 0) + ((shift & platform::kShiftLeft) ? 1 : 0);
  if (shift & platform::kShiftCtrl) summary += 4;
  if (shift & platform::kShiftAlt) summary += 8;
  return summary;
}

// The first position holding something other than a blank or the fill character; 1 if none.
int FirstRealPosition(const std::string& text, uint8_t fill) {
  // With fill '_', the text "_ AB" gives 3.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    if (ch != ' ' && ch != fill) return static_cast<int>(i) + 1;
  }
  return 1;
}

void ShowCursor(Console& console, const LineEditRequest& request, const LineEditState& field) {
  long cell = request.at.col + field.position - 2;  // 0-based from column 1 of the row
  ConsoleState& state = console.state();
  state.cursor_row = request.at.row + static_cast<int>(cell / platform::kTextColumns);
  state.cursor_column = static_cast<int>(cell % platform::kTextColumns) + 1;
  int shape = field.insert ? request.insert_shape : request.overwrite_shape;
  state.cursor_start = (shape >> 8) & 0xFF;
  state.cursor_end = shape & 0xFF;
  state.cursor_visible = true;
}

void Edit(Console& console, const LineEditRequest& request, int length, LineEditResult& result) {
  const LineEditRules rules{request.fill_char, request.exit_on_extended_keys, request.exit_on_ctrl,
                            request.accept_control_characters};
  LineEditState field;
  field.text.assign(static_cast<size_t>(length), static_cast<char>(request.fill_char));
  std::copy(request.initial_text.begin(), request.initial_text.end(), field.text.begin());
  field.insert = (console.platform().keyboard.ShiftState() & platform::kShiftInsert) != 0;
  field.position = request.start_position;
  if (field.position == 0) field.position = FirstRealPosition(field.text, request.fill_char);
  // A start outside the field would index past it; the cursor may stand one past the end.
  field.position = std::clamp(field.position, 1, length + 1);

  platform::KeyPress press;
  for (;;) {
    ShowCursor(console, request, field);
    press = WaitKey(console);
    press.key = ApplyKeypadRule(press.key);
    console.state().cursor_visible = false;
    const LineEditStep step = NextLineEditState(rules, field, press);
    for (int i = 0; i < step.chirps; ++i) ErrorChirp(console);
    const bool changed = step.state.text != field.text;
    field = step.state;
    if (step.ends) break;
    if (changed) {
      PrintAt(console, request.at, field.text, request.attribute);
    }
  }
  result.text = FinishedLineEditText(field, request.fill_char);
  result.shift_summary = ShiftSummary(press.shift);
  result.scan = press.key.scan;
  result.ascii = press.key.ascii;
  result.status = field.position;
}

}  // namespace

void LINEEDIT(Console& console, const LineEditRequest& request, LineEditResult& result) {
  const int length = static_cast<int>(result.text.size());
  if (length == 0) {
    result.status = kLineEditEmptyField;
    return;
  }
  if (static_cast<int>(request.initial_text.size()) > length) {
    result.status = kLineEditTextTooLong;
    return;
  }
  ConsoleState saved = console.state();
  Edit(console, request, length, result);
  console.state() = saved;
  console.state().cursor_visible = false;
}

}  // namespace veldrix::console
