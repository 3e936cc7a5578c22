// The field editor's decisions without a screen: one key on one field state.
#include "keyboard_table/field_moves.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/test_keys.h"

namespace veldrix::keyboard_table {
namespace {

using testing::Char;
using testing::Key;

const std::string F(1, kMaskedFieldFill);

struct StepCase {
  const char* name;
  std::string text;
  std::string mask;
  int cursor;
  platform::PcKey key;
  std::string want_work;
  int want_cursor;
  bool want_buzz;
  bool want_redraw;
  bool want_done;
};

TEST(FieldMoves, OneKeyOnOneField) {
  // The second position is a required digit: 57 + 128 = 185.
  const std::string required = std::string("?") + static_cast<char>('9' + 128);
  // Buzzing and redrawing are separate answers: Left at position 1 asks for both, while a refused
  // letter only buzzes. Under "9 9", typing at 1 moves the cursor to 3, because position 2 is
  // fixed.
  const StepCase cases[] = {
      {"a character is typed and the cursor moves on", "", "???", 1, Char('x'), "x" + F + F, 2,
       false, true, false},
      {"a refused character buzzes and changes nothing", "", "99", 1, Char('x'), F + F, 1, true,
       false, false},
      {"a lower-case letter goes in upper case", "", "AA", 1, Char('q'), "Q" + F, 2, false, true,
       false},
      {"a fixed position is passed over", "", "9 9", 1, Char('1'), "1" + F + F, 3, false, true,
       false},
      {"left at the first position buzzes", "ab", "??", 1, Key("Left"), "ab", 1, true, true, false},
      {"insert only switches the mode", "ab", "??", 1, Key("Ins"), "ab", 1, false, false, false},
      {"enter ends the edit", "ab", "??", 2, Char('\r'), "ab", 2, false, false, true},
      {"enter with a required position empty goes there and buzzes", "a", required, 1, Char('\r'),
       "a" + F, 2, true, true, false},
      {"an unknown extended key buzzes", "ab", "??", 1, Key("F1"), "ab", 1, true, false, false},
  };
  for (const StepCase& c : cases) {
    const FieldState state = OpenField(c.text, ParseFieldMask(c.mask), c.cursor);
    // The step returns a new state and leaves the old one unchanged, so the caller must carry the
    // result on to the next key.
    const FieldStep step = NextFieldState(state, c.key);
    EXPECT_EQ(step.state.work, c.want_work) << c.name;
    EXPECT_EQ(step.state.cursor, c.want_cursor) << c.name;
    EXPECT_EQ(step.buzz, c.want_buzz) << c.name;
    EXPECT_EQ(step.redraw, c.want_redraw) << c.name;
    EXPECT_EQ(step.done, c.want_done) << c.name;
  }
}

TEST(FieldMoves, InsertModeStaysForTheNextKeyAndTheTextComesBackWithoutFill) {
  FieldState state = OpenField("ac", ParseFieldMask("????"), 2);
  state = NextFieldState(state, Key("Ins")).state;
  EXPECT_TRUE(state.insert_on);
  // Insert mode travels inside the state: b goes in at 2 and pushes c to 3, where overtyping would
  // have given "ab".
  state = NextFieldState(state, Char('b')).state;
  EXPECT_EQ(state.work, "abc" + F);
  state = NextFieldState(state, Key("Right")).state;
  state = NextFieldState(state, Key("Right")).state;
  state = NextFieldState(state, Char(' ')).state;
  // The blank typed last is dropped together with the fill, as trailing blanks are not part of the
  // text.
  EXPECT_EQ(FieldText(state), "abc");
  // Ctrl+PgUp ends the field edit and so counts as an editor key. Home only moves within the
  // field.
  EXPECT_TRUE(IsEditorKey(Key("Ctrl+PgUp")));
  EXPECT_FALSE(IsEditorKey(Key("Home")));
}

}  // namespace
}  // namespace veldrix::keyboard_table
