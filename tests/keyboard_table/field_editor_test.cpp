// The masked field editor: classes, required and fixed positions, modes, deletes, word steps.
#include "keyboard_table/field_editor.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/video.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/test_keys.h"

namespace veldrix::keyboard_table {
namespace {

constexpr char F = kMaskedFieldFill;

// What one finished edit leaves behind. The mask is included because the editor may lengthen the
// one it is given.
struct EditResult {
  std::string text;
  int cursor;
  platform::PcKey key;
  std::string mask;
  int buzzes;
};

int Buzzes(const platform::headless::RecordingSpeaker& speaker) {
  int n = 0;
  // A buzz is recognised by the length of its first tone, so other sounds are not counted. The
  // empty test must come first, since cue[0] of an empty cue may not be read.
  for (const auto& cue : speaker.cues) n += !cue.empty() && cue[0].length == 2000;
  return n;
}

EditResult Edit(testing::HeadlessConsole& h, std::string text, const std::string& mask, int cursor,
                std::string_view keys, int row = 5, int column = 20) {
  h.Type(keys);
  console::Locate(h.console, {row, column});
  platform::PcKey key;
  FieldMask field_mask = ParseFieldMask(mask);
  bool returned = h.RunUntilKeysUsedUp([&] {
    const FieldEnd end =
        STRINP(h.console, text, field_mask, cursor, CursorShape{0, 7}, CursorShape{4, 7});
    key = end.key;
    cursor = end.cursor;
  });
  EXPECT_TRUE(returned) << "the editor did not end on the keys " << keys;
  return EditResult{text, cursor, key, FieldMaskText(field_mask), Buzzes(h.machine.speaker)};
}

struct Case {
  const char* name;
  std::string text;
  std::string mask;
  int cursor;
  const char* keys;
  std::string want_text;
  int want_cursor;
  platform::PcKey want_key;
  int want_buzzes;
};

using testing::Char;
constexpr platform::PcKey kEnter = Char('\r');

const std::string kTen = "??????????";
// Three positions, of which the second is required: adding 128 to a class character sets its high
// bit, here 63 + 128 = 191.
const std::string kRequired2 = std::string("?") + static_cast<char>('?' + 128) + "?";

// Two traces show how classes limit a change. In "AB12" under "AA99", inserting Z at 1 pushes A to
// 2 and drops B, while the digits stay: "ZA12". Deleting at 1 moves B to 1 and leaves a blank at
// 2: "B 12". With position 2 required, Enter after "a" buzzes and leaves the field open; "b" then
// fills the gap and the second Enter ends the edit. Under "99 99" the cursor goes from 2 straight
// to 4, so "1234" gives "12 34".
const Case kCases[] = {
    {"less-than ends the edit", "", kTen, 1, "\"ab<\"", "ab", 3, Char('<'), 0},
    {"greater-than ends the edit", "", kTen, 1, "\"a>\"", "a", 2, Char('>'), 0},
    {"blanks only come back empty", "   ", kTen, 1, "Enter", "", 1, kEnter, 0},
    {"overtype at the last position stays there", "abcdefghij", kTen, 10, "\"X\" Enter",
     "abcdefghiX", 10, kEnter, 0},
    {"insert at 3 of a full field loses the tenth", "abcdefghij", kTen, 3, "Ins \"X\" Enter",
     "abXcdefghi", 4, kEnter, 0},
    {"delete at 1 closes up", "abc", kTen, 1, "Del Enter", "bc", 1, kEnter, 0},
    {"backspace at 1 only buzzes", "abc", kTen, 1, "Backspace Enter", "abc", 1, kEnter, 1},
    {"backspace deletes to the left", "abc", kTen, 3, "Backspace Enter", "ac", 2, kEnter, 0},
    {"ctrl+right lands on the next word", "abc def", kTen, 1, "Ctrl+Right Enter", "abc def", 5,
     kEnter, 0},
    {"ctrl+left lands on the word before's end", "abc def", kTen, 6, "Ctrl+Left Enter", "abc def",
     3, kEnter, 0},
    {"ctrl+right stops at the last position", "abcdefghij", kTen, 1, "Ctrl+Right Ctrl+Right Enter",
     "abcdefghij", 10, kEnter, 0},
    {"end goes past the last character", "abc", kTen, 1, "End Enter", "abc", 4, kEnter, 0},
    {"end in a full field stays on the last", "abcdefghij", kTen, 1, "End Enter", "abcdefghij", 10,
     kEnter, 0},
    {"end in an empty field goes to 1", "", kTen, 5, "End Enter", "", 1, kEnter, 0},
    {"home goes to 1", "abc", kTen, 3, "Home \"X\" Enter", "Xbc", 2, kEnter, 0},
    {"digits refuse letters", "", "99", 1, "\"a1\" Enter", "1", 2, kEnter, 1},
    {"upper-case letters are changed", "", "AA", 1, "\"q1\" Enter", "Q", 2, kEnter, 1},
    {"lower-case letters are changed", "", "bb", 1, "\"Q \" Enter", "q", 2, kEnter, 0},
    {"numbers take minus and point but no plus", "", "####", 1, "\"-+.5\" Enter", "-.5", 4, kEnter,
     1},
    {"digit-or-blank takes a blank", "", "@@@", 1, "\"1 x2\" Enter", "1 2", 3, kEnter, 1},
    {"a longer text is edited whole", "abcdefghijkl", "99", 5, "\"x\" Enter", "abcdxfghijkl", 6,
     kEnter, 0},
    {"fill inside comes back as blanks", "", "????", 1, "\"a\" Right Right \"b\" Enter", "a  b", 4,
     kEnter, 0},
    {"required positions keep the field open", "", kRequired2, 1, "\"a\" Enter \"b\" Enter", "ab",
     3, kEnter, 1},
    {"a blank is refused at a required position", "", kRequired2, 2, "\" \" \"b\" Enter", " b", 3,
     kEnter, 1},
    {"fixed positions are passed over", "", "99 99", 1, "\"1234\" Enter", "12 34", 5, kEnter, 0},
    {"backspace passes over fixed positions", "", "99 99", 1, "\"123\" Backspace Backspace Enter",
     "1", 2, kEnter, 0},
    {"insert moves only the same-class run", "AB12", "AA99", 1, "Ins \"Z\" Enter", "ZA12", 2,
     kEnter, 0},
    {"delete closes up only the same-class run", "AB12", "AA99", 1, "Del Enter", "B 12", 1, kEnter,
     0},
    {"ctrl+end clears to the end", "abcd", kTen, 2, "Ctrl+End Enter", "a", 2, kEnter, 0},
    {"left at 1 and right at the end buzz", "abc", "???", 1, "Left End Right Enter", "abc", 3,
     kEnter, 2},
    {"other extended keys buzz", "abc", kTen, 1, "F1 Enter", "abc", 1, kEnter, 1},
    {"tab ends the edit", "abc", kTen, 2, "Tab", "abc", 2, Char('\t'), 0},
    {"ctrl+pgup ends the edit", "abc", kTen, 2, "Ctrl+PgUp", "abc", 2, testing::Key("Ctrl+PgUp"),
     0},
};

TEST(FieldEditor, Cases) {
  for (const Case& c : kCases) {
    // Buzzes are counted from the console's recorded cues, so sharing one console would add up the
    // counts of earlier cases.
    testing::HeadlessConsole h;
    EditResult r = Edit(h, c.text, c.mask, c.cursor, c.keys);
    EXPECT_EQ(r.text, c.want_text) << c.name;
    EXPECT_EQ(r.cursor, c.want_cursor) << c.name;
    EXPECT_TRUE(console::SameKey(r.key, c.want_key)) << c.name << ": " << platform::KeyName(r.key);
    EXPECT_EQ(r.buzzes, c.want_buzzes) << c.name;
  }
}

TEST(FieldEditor, ShowsFillWhileEditingAndBlanksAfter) {
  testing::HeadlessConsole h;
  h.Type("\"ab\"");
  console::Locate(h.console, {5, 20});
  std::string text = "   ";
  FieldMask mask = ParseFieldMask(kTen);
  int cursor = 1;
  h.RunUntilKeysUsedUp([&] {
    STRINP(h.console, text, mask, cursor, CursorShape{0, 7}, CursorShape{4, 7});
  });
  EXPECT_EQ(testing::RowBytes(h.console, 5, 20, 29), "ab" + std::string(8, F));
  EXPECT_TRUE(h.console.state().cursor_visible);
  EXPECT_EQ(h.console.state().cursor_column, 22);

  testing::HeadlessConsole h2;
  EditResult r = Edit(h2, "", kTen, 1, "\"ab\" Enter");
  EXPECT_EQ(r.text, "ab");
  EXPECT_EQ(testing::RowBytes(h2.console, 5, 20, 29), "ab        ");
  EXPECT_FALSE(h2.console.state().cursor_visible);
}

TEST(FieldEditor, LongerTextLengthensTheMaskAndInsertShowsTheHalfCursor) {
  testing::HeadlessConsole h;
  h.Type("Ins");
  console::Locate(h.console, {5, 20});
  std::string text = "abcdefghijkl";
  FieldMask mask = ParseFieldMask("99");
  int cursor = 1;
  h.RunUntilKeysUsedUp([&] {
    STRINP(h.console, text, mask, cursor, CursorShape{0, 7}, CursorShape{4, 7});
  });
  EXPECT_EQ(FieldMaskText(mask), "99" + std::string(10, '?'));
  EXPECT_EQ(h.console.state().cursor_start, 4);
  EXPECT_EQ(testing::RowBytes(h.console, 5, 20, 31), "abcdefghijkl");
}

}  // namespace
}  // namespace veldrix::keyboard_table
