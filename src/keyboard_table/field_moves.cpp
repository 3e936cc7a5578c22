#include "keyboard_table/field_moves.h"

#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;

constexpr unsigned char kFill = static_cast<unsigned char>(kMaskedFieldFill);

bool IsEmptyChar(unsigned char ch) {
  return ch == ' ' || ch == kFill;
}

bool IsWordDelimiter(unsigned char ch) {
  return ch == ' ' || ch == '.' || ch == '\\' || ch == '/' || ch == '"' || ch == kFill;
}

bool IsFixed(MaskSlot slot) {
  return slot.kind == MaskClass::kFixed && !slot.required;
}

// Where the cycle goes on after a key.
enum class Then { kClamp, kPrint, kSkipFixed };

// One key's work on a field; the methods follow the editor's steps one by one.
class Field {
 public:
  explicit Field(const FieldState& state) : s_(state), length_(static_cast<int>(s_.work.size())) {}

  // Keys that end the edit are tested first, so "<" and ">" never reach the text. If a required
  // position is still empty, the edit goes on instead, with a buzz and the cursor moved to that
  // position.
  FieldStep Take(platform::PcKey key) {
    if (IsEditorKey(key)) {
      const int empty_required = FirstEmptyRequired();
      if (empty_required == 0) return {s_, false, false, true};
      s_.cursor = empty_required;
      Buzz();
      return Finish(Then::kPrint);
    }
    // Each key starts out moving right; the keys that go left set -1 themselves, so a skip over
    // fixed positions carries on the way the cursor was going.
    s_.direction = 1;
    return Finish(Act(key));
  }

  void SkipFixedPositions() {
    // A mask of blanks only gives the cursor no place; stop after one sweep each way.
    for (int guard = 0; IsFixed(MaskAt(s_.cursor)) && guard <= 2 * length_; ++guard) {
      // Turns round at either end. With mask "99 " and the cursor on 3, the step to 4 is set back
      // to 3 with direction -1, and the next step rests on 2.
      s_.cursor += s_.direction;
      if (s_.cursor >= length_) {
        s_.cursor = length_;
        s_.direction = -1;
      } else if (s_.cursor < 1) {
        s_.cursor = 1;
        s_.direction = 1;
      }
    }
  }

  const FieldState& state() const { return s_; }

 private:
  MaskSlot MaskAt(int position) const { return s_.mask[static_cast<size_t>(position - 1)]; }
  unsigned char At(int position) const {
    return static_cast<unsigned char>(s_.work[static_cast<size_t>(position - 1)]);
  }
  void Put(int position, unsigned char ch) {
    s_.work[static_cast<size_t>(position - 1)] = static_cast<char>(ch);
  }
  void Buzz() { buzz_ = true; }

  FieldStep Finish(Then then) {
    // Left and Right can leave the cursor at 0 or length_ + 1, so it is brought back before
    // SkipFixedPositions looks up its slot.
    if (then == Then::kClamp) Clamp();
    SkipFixedPositions();
    return {s_, buzz_, then != Then::kSkipFixed, false};
  }

  void Clamp() {
    if (s_.cursor > length_) {
      s_.cursor = length_;
      Buzz();
    } else if (s_.cursor < 1) {
      s_.cursor = 1;
      Buzz();
    }
  }

  // Counts the slots from the cursor on that equal its own, in class and required flag alike.
  // Deleting and inserting shift text within this run only, so characters do not move under a slot
  // of another class: in "99 99" from position 1 the run is 2.
  int SameClassRun() const {
    int run = 1;
    while (s_.cursor + run <= length_ && MaskAt(s_.cursor + run) == MaskAt(s_.cursor)) ++run;
    return run;
  }

  void DeleteAtCursor() {
    const int last = s_.cursor + SameClassRun() - 1;
    // With mask "99 99" and text "12 34", deleting at 1 moves the 2 to position 1 and puts fill in
    // position 2; the 34 stays where it is.
    for (int p = s_.cursor; p < last; ++p) Put(p, At(p + 1));
    Put(last, kFill);
  }

  int Within(int position) const {
    return position < 1 ? 1 : (position > length_ ? length_ : position);
  }

  // Moves at least one position, then stops one past the first delimiter in direction d, or at the
  // end of the field. In "AB CD" a step right from 1 lands on the C, and a step left from 5 lands
  // on the B.
  void WordStep(int d) {
    for (;;) {
      if ((s_.cursor == 1 && d == -1) || (s_.cursor == length_ && d == 1)) return;
      s_.cursor = Within(s_.cursor + d);
      if (IsWordDelimiter(At(s_.cursor))) {
        s_.cursor = Within(s_.cursor + d);
        return;
      }
    }
  }

  Then End() {
    s_.direction = -1;
    int last = 0;
    for (int p = length_; p >= 1 && last == 0; --p) {
      if (!IsEmptyChar(At(p))) last = p;
    }
    if (last == 0) {
      s_.cursor = 1;
      return Then::kSkipFixed;
    }
    // One past the last real character, ready for more typing; a full field keeps the cursor on
    // its last position. If the place found is fixed, direction -1 leads back towards the text.
    s_.cursor = last == length_ ? last : last + 1;
    return Then::kPrint;
  }

  Then Backspace() {
    if (s_.cursor == 1) {
      Buzz();
      return Then::kSkipFixed;
    }
    // Looks left past fixed positions for something to delete: with mask "99 99" and the cursor on
    // 4, position 3 is fixed and position 2 is deleted.
    int p = s_.cursor - 1;
    while (p >= 1 && IsFixed(MaskAt(p))) --p;
    if (p < 1) {
      Buzz();
      return Then::kSkipFixed;
    }
    s_.cursor = p;
    s_.direction = -1;
    DeleteAtCursor();
    return Then::kPrint;
  }

  Then Type(unsigned char typed) {
    const MaskSlot slot = MaskAt(s_.cursor);
    unsigned char stored = typed;
    // A required slot refuses a blank or fill even where its class would take it.
    if (!Accepts(slot, typed, stored) || (slot.required && IsEmptyChar(stored))) {
      Buzz();
      return Then::kSkipFixed;
    }
    if (s_.insert_on && s_.cursor < length_) {
      const int last = s_.cursor + SameClassRun() - 1;
      // Copies from the right end so that no character is overwritten before it has moved. The
      // last one of the run drops out: "123" under "999" with 9 inserted at 1 becomes "912".
      for (int p = last; p > s_.cursor; --p) Put(p, At(p - 1));
    }
    Put(s_.cursor, stored);
    if (s_.cursor < length_) ++s_.cursor;
    return Then::kPrint;
  }

  Then Act(platform::PcKey key) {
    // A zero ascii code means that the scan code identifies the key.
    if (key.ascii == 0) {
      switch (key.scan) {
        case scan::kLeft:
          --s_.cursor;
          s_.direction = -1;
          return Then::kClamp;
        case scan::kRight:
          ++s_.cursor;
          return Then::kClamp;
        case scan::kHome:
          s_.cursor = 1;
          return Then::kSkipFixed;
        case scan::kEnd:
          return End();
        case scan::kIns:
          s_.insert_on = !s_.insert_on;
          return Then::kSkipFixed;
        case scan::kDel:
          DeleteAtCursor();
          return Then::kPrint;
        case scan::kCtrlRight:
          WordStep(1);
          return Then::kSkipFixed;
        case scan::kCtrlLeft:
          s_.direction = -1;
          WordStep(-1);
          return Then::kSkipFixed;
        case scan::kCtrlEnd:
          // Clears from the cursor to the end of the field, leaving the fixed positions as they
          // are.
          for (int p = s_.cursor; p <= length_; ++p) {
            if (!IsFixed(MaskAt(p))) Put(p, kFill);
          }
          return Then::kPrint;
        default:
          Buzz();
          return Then::kSkipFixed;
      }
    }
    if (key.ascii == 8) return Backspace();
    return Type(key.ascii);
  }

  int FirstEmptyRequired() const {
    for (int p = 1; p <= length_; ++p) {
      if (MaskAt(p).required && IsEmptyChar(At(p))) return p;
    }
    return 0;
  }

  // Must stay declared before length_, whose initializer reads its text.
  FieldState s_;
  int length_;
  bool buzz_ = false;
};

}  // namespace

bool IsEditorKey(platform::PcKey key) {
  switch (key.ascii) {
    case '\r':
    case '<':
    case '>':
    case '\x1b':
    case '\t':
      return true;
    case 0:
      return key.scan == scan::kUp || key.scan == scan::kDown || key.scan == scan::kPgUp ||
             key.scan == scan::kPgDn || key.scan == scan::kCtrlPgDn || key.scan == scan::kCtrlPgUp;
    default:
      return false;
  }
}

FieldState OpenField(const std::string& text, const FieldMask& mask, int cursor) {
  FieldState state;
  state.mask = mask;
  state.work = text;
  if (state.mask.empty() && state.work.empty()) state.mask.assign(1, MaskSlot{});
  if (state.work.size() < state.mask.size()) state.work.resize(state.mask.size(), kMaskedFieldFill);
  if (state.work.size() > state.mask.size()) state.mask.resize(state.work.size(), MaskSlot{});
  bool blank_only = true;
  for (char ch : state.work) blank_only = blank_only && IsEmptyChar(static_cast<unsigned char>(ch));
  if (blank_only) state.work.assign(state.work.size(), kMaskedFieldFill);
  const int length = static_cast<int>(state.work.size());
  state.cursor = cursor < 1 || cursor > length ? 1 : cursor;
  Field field(state);
  field.SkipFixedPositions();
  return field.state();
}

FieldStep NextFieldState(const FieldState& state, platform::PcKey key) {
  return Field(state).Take(key);
}

std::string FieldText(const FieldState& state) {
  size_t end = 0;
  for (size_t i = 0; i < state.work.size(); ++i) {
    if (!IsEmptyChar(static_cast<unsigned char>(state.work[i]))) end = i + 1;
  }
  std::string result = state.work.substr(0, end);
  for (char& ch : result) {
    if (ch == kMaskedFieldFill) ch = ' ';
  }
  return result;
}

}  // namespace veldrix::keyboard_table
