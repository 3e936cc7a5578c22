#include "keyboard_table/field_editor.h"

#include <array>

#include "console/keys.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;

constexpr unsigned char kFill = static_cast<unsigned char>(kFieldFill);

std::string Extended(uint8_t scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

const std::array<std::string, 11>& EditorKeyTable() {
  static const std::array<std::string, 11> keys{"\r",
                                                Extended(scan::kUp),
                                                Extended(scan::kDown),
                                                Extended(scan::kPgUp),
                                                Extended(scan::kPgDn),
                                                Extended(scan::kCtrlPgDn),
                                                Extended(scan::kCtrlPgUp),
                                                "<",
                                                ">",
                                                "\x1b",
                                                "\t"};
  return keys;
}

unsigned char At(const std::string& s, int position) {
  return static_cast<unsigned char>(s[static_cast<size_t>(position - 1)]);
}
void Put(std::string& s, int position, unsigned char ch) {
  s[static_cast<size_t>(position - 1)] = static_cast<char>(ch);
}

bool IsEmptyChar(unsigned char ch) {
  return ch == ' ' || ch == kFill;
}

bool IsWordDelimiter(unsigned char ch) {
  return ch == ' ' || ch == '.' || ch == '\\' || ch == '/' || ch == '"' || ch == kFill;
}

bool IsDigit(unsigned char ch) {
  return ch >= '0' && ch <= '9';
}

// The case changes of the letter classes: a letter only once changed.
bool UpperLetter(unsigned char k, unsigned char& stored) {
  stored = static_cast<unsigned char>(k & 223);
  return stored >= 'A' && stored <= 'Z';
}
bool LowerLetter(unsigned char k, unsigned char& stored) {
  stored = static_cast<unsigned char>(k | 32);
  return stored >= 'a' && stored <= 'z';
}

// Whether mask class m accepts k, and what is stored for it.
bool Accepts(unsigned char m, unsigned char k, unsigned char& stored) {
  if (m > 128) m = static_cast<unsigned char>(m - 128);
  stored = k;
  switch (m) {
    case '?':
      return true;
    case '#':
      return IsDigit(k) || k == '-' || k == '.' || k == ' ';
    case '9':
      return IsDigit(k);
    case '@':
      return IsDigit(k) || k == ' ';
    case 'A':
      return UpperLetter(k, stored);
    case 'a':
      return LowerLetter(k, stored);
    case 'B':
      return k == ' ' || UpperLetter(k, stored);
    case 'b':
      return k == ' ' || LowerLetter(k, stored);
    case ' ':
      return false;
    default:
      return true;
  }
}

// Where the cycle goes on after a key.
enum class Step { kClamp, kPrint, kSkipFixed };

class FieldEditor {
 public:
  FieldEditor(console::Console& console, std::string& text, std::string& mask, int& cursor,
              CursorShape overtype, CursorShape insert)
      : console_(console), mask_(mask), cursor_(cursor), overtype_(overtype), insert_(insert) {
    row_ = console.state.cursor_row;
    column_ = console.state.cursor_column;
    work_ = text;
    if (mask_.empty() && work_.empty()) mask_.assign(1, '?');  // keep a place for the cursor
    if (work_.size() < mask_.size()) work_.resize(mask_.size(), kFieldFill);
    if (work_.size() > mask_.size()) mask_.resize(work_.size(), '?');
    bool blank_only = true;
    for (char ch : work_) blank_only = blank_only && IsEmptyChar(static_cast<unsigned char>(ch));
    if (blank_only) work_.assign(work_.size(), kFieldFill);
    length_ = static_cast<int>(work_.size());
    if (cursor_ < 1 || cursor_ > length_) cursor_ = 1;
  }

  // Runs the cycle until a key of EditorKeyTable is accepted; gives the result text.
  std::string Run(std::string& key) {
    Step step = Step::kClamp;
    for (;;) {
      if (step == Step::kClamp) Clamp();
      if (step != Step::kSkipFixed) PrintWork();
      SkipFixedPositions();
      key = ReadKey();
      if (IsEditorKey(key)) {
        int empty_required = FirstEmptyRequired();
        if (empty_required == 0) return Leave();
        cursor_ = empty_required;
        console::ERRBUZZ(console_);
        step = Step::kPrint;
        continue;
      }
      direction_ = 1;
      step = Act(key);
    }
  }

 private:
  unsigned char MaskAt(int position) const { return At(mask_, position); }

  void Clamp() {
    if (cursor_ > length_) {
      cursor_ = length_;
      console::ERRBUZZ(console_);
    } else if (cursor_ < 1) {
      cursor_ = 1;
      console::ERRBUZZ(console_);
    }
  }

  void PrintWork() {
    console::Locate(console_, row_, column_);
    console::Print(console_, work_);
  }

  void SkipFixedPositions() {
    // A mask of blanks only gives the cursor no place; stop after one sweep each way.
    for (int guard = 0; MaskAt(cursor_) == ' ' && guard <= 2 * length_; ++guard) {
      cursor_ += direction_;
      if (cursor_ >= length_) {
        cursor_ = length_;
        direction_ = -1;
      } else if (cursor_ < 1) {
        cursor_ = 1;
        direction_ = 1;
      }
    }
  }

  std::string ReadKey() {
    // A field running past column 80 continues on the next row, and so does its cursor.
    int offset = column_ + cursor_ - 2;
    console::Locate(console_, row_ + offset / 80, offset % 80 + 1, 1);
    CursorShape shape = insert_on_ ? insert_ : overtype_;
    console_.state.cursor_start = shape.start;
    console_.state.cursor_end = shape.end;
    std::string key;
    while (key.empty()) console::MHINKEY(console_, key);
    console::Locate(console_, std::nullopt, std::nullopt, 0);
    return key;
  }

  int SameClassRun() const {
    int run = 1;
    while (cursor_ + run <= length_ && MaskAt(cursor_ + run) == MaskAt(cursor_)) ++run;
    return run;
  }

  void DeleteAtCursor() {
    int run = SameClassRun();
    int last = cursor_ + run - 1;
    for (int p = cursor_; p < last; ++p) Put(work_, p, At(work_, p + 1));
    Put(work_, last, kFill);
  }

  void WordStep(int d) {
    for (;;) {
      if ((cursor_ == 1 && d == -1) || (cursor_ == length_ && d == 1)) return;
      cursor_ = Within(cursor_ + d);
      if (IsWordDelimiter(At(work_, cursor_))) {
        cursor_ = Within(cursor_ + d);
        return;
      }
    }
  }

  int Within(int position) const {
    return position < 1 ? 1 : (position > length_ ? length_ : position);
  }

  Step End() {
    direction_ = -1;
    int last = 0;
    for (int p = length_; p >= 1 && last == 0; --p) {
      if (!IsEmptyChar(At(work_, p))) last = p;
    }
    if (last == 0) {
      cursor_ = 1;
      return Step::kSkipFixed;
    }
    cursor_ = last == length_ ? last : last + 1;
    return Step::kPrint;
  }

  Step Backspace() {
    if (cursor_ == 1) {
      console::ERRBUZZ(console_);
      return Step::kSkipFixed;
    }
    int p = cursor_ - 1;
    while (p >= 1 && MaskAt(p) == ' ') --p;
    if (p < 1) {
      console::ERRBUZZ(console_);
      return Step::kSkipFixed;
    }
    cursor_ = p;
    direction_ = -1;
    DeleteAtCursor();
    return Step::kPrint;
  }

  Step Type(unsigned char k) {
    unsigned char m = MaskAt(cursor_);
    unsigned char stored = k;
    if (!Accepts(m, k, stored) || (m > 128 && IsEmptyChar(stored))) {
      console::ERRBUZZ(console_);
      return Step::kSkipFixed;
    }
    if (insert_on_ && cursor_ < length_) {
      int last = cursor_ + SameClassRun() - 1;
      for (int p = last; p > cursor_; --p) Put(work_, p, At(work_, p - 1));
    }
    Put(work_, cursor_, stored);
    if (cursor_ < length_) ++cursor_;
    return Step::kPrint;
  }

  Step Act(const std::string& key) {
    if (key.size() == 2 && key[0] == '\0') {
      switch (static_cast<uint8_t>(key[1])) {
        case scan::kLeft:
          --cursor_;
          direction_ = -1;
          return Step::kClamp;
        case scan::kRight:
          ++cursor_;
          return Step::kClamp;
        case scan::kHome:
          cursor_ = 1;
          return Step::kSkipFixed;
        case scan::kEnd:
          return End();
        case scan::kIns:
          insert_on_ = !insert_on_;
          return Step::kSkipFixed;
        case scan::kDel:
          DeleteAtCursor();
          return Step::kPrint;
        case scan::kCtrlRight:
          WordStep(1);
          return Step::kSkipFixed;
        case scan::kCtrlLeft:
          direction_ = -1;
          WordStep(-1);
          return Step::kSkipFixed;
        case scan::kCtrlEnd:
          for (int p = cursor_; p <= length_; ++p) {
            if (MaskAt(p) != ' ') Put(work_, p, kFill);
          }
          return Step::kPrint;
        default:
          console::ERRBUZZ(console_);
          return Step::kSkipFixed;
      }
    }
    unsigned char k = static_cast<unsigned char>(key[0]);
    if (k == 8) return Backspace();
    return Type(k);
  }

  int FirstEmptyRequired() const {
    for (int p = 1; p <= length_; ++p) {
      if (MaskAt(p) > 128 && IsEmptyChar(At(work_, p))) return p;
    }
    return 0;
  }

  std::string Leave() {
    size_t end = 0;
    for (size_t i = 0; i < work_.size(); ++i) {
      if (!IsEmptyChar(static_cast<unsigned char>(work_[i]))) end = i + 1;
    }
    std::string result = work_.substr(0, end);
    for (char& ch : result) {
      if (ch == kFieldFill) ch = ' ';
    }
    std::string shown = result;
    if (shown.size() < mask_.size()) shown.resize(mask_.size(), ' ');
    console::Locate(console_, row_, column_);
    console::Print(console_, shown);
    return result;
  }

  console::Console& console_;
  std::string& mask_;
  int& cursor_;
  CursorShape overtype_;
  CursorShape insert_;
  std::string work_;
  int length_ = 0;
  int row_ = 1;
  int column_ = 1;
  int direction_ = 1;
  bool insert_on_ = false;
};

}  // namespace

bool IsEditorKey(std::string_view key) {
  for (const std::string& k : EditorKeyTable()) {
    if (key == k) return true;
  }
  return false;
}

void STRINP(console::Console& console, std::string& text, std::string& mask, int& cursor,
            CursorShape overtype, CursorShape insert, std::string& key) {
  FieldEditor editor(console, text, mask, cursor, overtype, insert);
  text = editor.Run(key);
}

}  // namespace veldrix::keyboard_table
