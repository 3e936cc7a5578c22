#include "console/line_edit.h"

#include <algorithm>
#include <string_view>

#include "console/keys.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/key_codes.h"

namespace veldrix::console {

namespace {

namespace scan = platform::scan;

constexpr uint8_t kBlank = ' ';
constexpr uint8_t kTerminator = 0;

// Keypad keys (scan 71-83) type a character only when they deliver the keypad's own digit or
// sign (Num Lock on); otherwise, like the grey cursor keys of an enhanced keyboard (ASCII 224),
// they are cursor keys.
constexpr std::string_view kKeypadCharacters = "789-456+1230.";

platform::PcKey ApplyKeypadRule(platform::PcKey key) {
  if (key.scan >= 71 && key.scan <= 83) {
    if (key.ascii != static_cast<uint8_t>(kKeypadCharacters[key.scan - 71])) key.ascii = 0;
  } else if (key.scan == scan::kCtrlLeft || key.scan == scan::kCtrlRight) {
    key.ascii = 0;
  }
  return key;
}

int ShiftSummary(uint8_t shift) {
  int summary =
      ((shift & platform::kShiftRight) ? 1 : 0) + ((shift & platform::kShiftLeft) ? 1 : 0);
  if (shift & platform::kShiftCtrl) summary += 4;
  if (shift & platform::kShiftAlt) summary += 8;
  return summary;
}

// The field being edited; positions count from 1.
class Field {
 public:
  Field(std::string_view initial, int length, uint8_t fill)
      : text_(static_cast<size_t>(length), static_cast<char>(fill)), fill_(fill) {
    std::copy(initial.begin(), initial.end(), text_.begin());
  }

  int length() const { return static_cast<int>(text_.size()); }
  uint8_t fill() const { return fill_; }
  const std::string& text() const { return text_; }
  uint8_t at(int position) const { return static_cast<uint8_t>(text_[position - 1]); }
  void set(int position, uint8_t ch) { text_[position - 1] = static_cast<char>(ch); }
  bool IsFill(int position) const { return at(position) == fill_; }
  bool IsEmptyCell(int position) const { return at(position) == kBlank || IsFill(position); }

  // The last position holding something other than a blank or the fill character; 0 if none.
  int LastRealPosition() const {
    for (int p = length(); p >= 1; --p) {
      if (!IsEmptyCell(p)) return p;
    }
    return 0;
  }

  // Deletes the character at position; the rest moves left and the fill character comes in.
  void DeleteAt(int position) {
    for (int p = position; p < length(); ++p) set(p, at(p + 1));
    set(length(), fill_);
  }

  // Moves the characters from position on right by one (the last one is lost).
  void OpenAt(int position) {
    for (int p = length(); p > position; --p) set(p, at(p - 1));
  }

  // The field as handed back: a terminator right after the last real character.
  std::string Finished() const {
    std::string out = text_;
    int last = 0;
    for (int p = length(); p >= 1; --p) {
      uint8_t ch = at(p);
      if (ch != kBlank && ch != fill_ && ch != kTerminator) {
        last = p;
        break;
      }
    }
    if (last < length()) out[static_cast<size_t>(last)] = static_cast<char>(kTerminator);
    return out;
  }

 private:
  std::string text_;
  uint8_t fill_;
};

// Ctrl+Left (step -1) and Ctrl+Right (step +1): the next word start in that direction.
int WordMove(Field& field, int position, int step) {
  const int n = field.length();
  int p = position;
  if (step > 0 && p <= n && field.IsFill(p)) return position;
  for (;;) {
    p += step;
    if (p == 1) return 1;
    if (p >= n) return n;
    if (field.at(p) == kBlank) return std::clamp(p + step, 1, n);
    if (field.IsFill(p)) {
      if (field.IsFill(p - 1)) {
        field.set(p, kBlank);
        return p + 1;
      }
      return p;
    }
  }
}

class Editor {
 public:
  Editor(Console& console, const LineEditRequest& request, int length)
      : console_(console),
        request_(request),
        field_(request.initial_text, length, request.fill_char),
        insert_((console.platform.keyboard.ShiftState() & platform::kShiftInsert) != 0) {
    position_ = request.start_position;
    if (position_ == 0) {
      position_ = 1;
      for (int p = 1; p <= field_.length(); ++p) {
        if (!field_.IsEmptyCell(p)) {
          position_ = p;
          break;
        }
      }
    }
    // A start outside the field would index past it; the cursor may stand one past the end.
    position_ = std::clamp(position_, 1, field_.length() + 1);
  }

  void Run(LineEditResult& result) {
    platform::KeyPress press;
    for (;;) {
      ShowCursor();
      press = ReadKey();
      if (press.shift & platform::kShiftCtrl) {
        if (request_.exit_on_ctrl) break;
        if (press.key.scan == 46 || press.key.scan == 0) {  // Ctrl+C, Ctrl+Break
          ErrorChirp(console_);
          continue;
        }
      }
      std::string before = field_.text();
      bool ends = press.key.ascii != 0 ? TypedKey(press.key.ascii) : ExtendedKey(press.key.scan);
      if (ends) break;
      if (field_.text() != before) Redisplay();
    }
    result.text = field_.Finished();
    result.shift_summary = ShiftSummary(press.shift);
    result.scan = press.key.scan;
    result.ascii = press.key.ascii;
    result.status = position_;
  }

 private:
  void ShowCursor() {
    long cell = request_.column + position_ - 2;  // 0-based from column 1 of the row
    ConsoleState& state = console_.state;
    state.cursor_row = request_.row + static_cast<int>(cell / platform::kTextColumns);
    state.cursor_column = static_cast<int>(cell % platform::kTextColumns) + 1;
    int shape = insert_ ? request_.insert_shape : request_.overwrite_shape;
    state.cursor_start = (shape >> 8) & 0xFF;
    state.cursor_end = shape & 0xFF;
    state.cursor_visible = true;
  }

  platform::KeyPress ReadKey() {
    platform::KeyPress press = WaitKey(console_);
    press.key = ApplyKeypadRule(press.key);
    console_.state.cursor_visible = false;
    return press;
  }

  void Redisplay() {
    PRINTAT(console_, field_.text(), request_.page, request_.row, request_.column,
            request_.attribute);
  }

  bool PastEnd() const { return position_ > field_.length(); }

  // A key with an ASCII code; true when it ends the edit.
  bool TypedKey(uint8_t ascii) {
    if (ascii == 8) {
      if (position_ > 1) {
        --position_;
        field_.DeleteAt(position_);
      }
      return false;
    }
    if (ascii == 13 || ascii == 27) return true;
    if (ascii < 32 && !request_.accept_control_characters) return false;
    if (PastEnd()) {
      ErrorChirp(console_);
      return false;
    }
    if (insert_) field_.OpenAt(position_);
    field_.set(position_, ascii);
    ++position_;
    return false;
  }

  // An extended key; true when it ends the edit.
  bool ExtendedKey(uint8_t scan_code) {
    const int n = field_.length();
    switch (scan_code) {
      case scan::kIns:
        insert_ = !insert_;
        return false;
      case scan::kDel:
        if (PastEnd()) {
          ErrorChirp(console_);
        } else {
          field_.DeleteAt(position_);
        }
        return false;
      default:
        break;
    }
    if (request_.exit_on_extended_keys) return true;
    switch (scan_code) {
      case scan::kHome:
        position_ = 1;
        return false;
      case scan::kLeft:
        position_ = std::max(1, position_ - 1);
        return false;
      case scan::kRight:
        if (position_ < n) {
          if (field_.IsFill(position_)) field_.set(position_, kBlank);
          ++position_;
        } else {
          ErrorChirp(console_);
          if (position_ > n) ErrorChirp(console_);
        }
        return false;
      case scan::kEnd: {
        int last = field_.LastRealPosition();
        if (last > 0) {
          position_ = last + 1;
          if (position_ <= n) field_.set(position_, kBlank);
        }
        return false;
      }
      case scan::kCtrlLeft:
        if (position_ > 1) position_ = WordMove(field_, position_, -1);
        return false;
      case scan::kCtrlRight:
        position_ = WordMove(field_, position_, +1);
        return false;
      case scan::kCtrlEnd:
        for (int p = position_; p <= n; ++p) field_.set(p, field_.fill());
        return false;
      default:
        return true;  // Up, Down, PgUp, PgDn, function keys, ...
    }
  }

  Console& console_;
  const LineEditRequest& request_;
  Field field_;
  bool insert_;
  int position_ = 1;
};

}  // namespace

void LINEEDIT(Console& console, const LineEditRequest& request, LineEditResult& result) {
  const int length = static_cast<int>(result.text.size());
  if (length == 0) {
    result.status = kLineEditEmptyField;
    return;
  }
  if (request.page < 0 || request.page > 3) {
    result.status = kLineEditBadPage;
    return;
  }
  if (static_cast<int>(request.initial_text.size()) > length) {
    result.status = kLineEditTextTooLong;
    return;
  }
  ConsoleState saved = console.state;
  Editor editor(console, request, length);
  editor.Run(result);
  console.state = saved;
  console.state.cursor_visible = false;
}

}  // namespace veldrix::console
