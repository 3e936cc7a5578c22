#include "console/line_edit_moves.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

}  // namespace

platform::PcKey ApplyKeypadRule(platform::PcKey key) {
  if (key.scan >= 71 && key.scan <= 83) {
    if (key.ascii != static_cast<uint8_t>(kKeypadCharacters[key.scan - 71])) key.ascii = 0;
  } else if (key.scan == scan::kCtrlLeft || key.scan == scan::kCtrlRight) {
    key.ascii = 0;
  }
  return key;
}

namespace {

// The field being edited; positions count from 1.
class Field {
 public:
  Field(std::string text, uint8_t fill) : text_(std::move(text)), fill_(fill) {}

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

// One key on the field; the methods follow the editor's rules one by one.
class Keys {
 public:
  Keys(const LineEditRules& rules, const LineEditState& state)
      : rules_(rules),
        field_(state.text, rules.fill_char),
        insert_(state.insert),
        position_(state.position) {}

  LineEditStep Take(platform::KeyPress press) {
    bool ends = false;
    if ((press.shift & platform::kShiftCtrl) &&
        (rules_.exit_on_ctrl || press.key.scan == 46 || press.key.scan == 0)) {
      // Ctrl+C and Ctrl+Break only chirp.
      ends = rules_.exit_on_ctrl;
      if (!ends) ++chirps_;
    } else {
      ends = press.key.ascii != 0 ? TypedKey(press.key.ascii) : ExtendedKey(press.key.scan);
    }
    return {LineEditState{field_.text(), position_, insert_}, chirps_, ends};
  }

 private:
  bool PastEnd() const { return position_ > field_.length(); }
  void Chirp() { ++chirps_; }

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
    if (ascii < 32 && !rules_.accept_control_characters) return false;
    if (PastEnd()) {
      Chirp();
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
          Chirp();
        } else {
          field_.DeleteAt(position_);
        }
        return false;
      default:
        break;
    }
    if (rules_.exit_on_extended_keys) return true;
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
          Chirp();
          if (position_ > n) Chirp();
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

  const LineEditRules& rules_;
  Field field_;
  bool insert_;
  int position_;
  int chirps_ = 0;
};

}  // namespace

LineEditStep NextLineEditState(const LineEditRules& rules, const LineEditState& state,
                               platform::KeyPress press) {
  return Keys(rules, state).Take(press);
}

std::string FinishedLineEditText(const LineEditState& state, uint8_t fill_char) {
  return Field(state.text, fill_char).Finished();
}

}  // namespace veldrix::console
