/*
 * Runs the field editor on a headless console. The keys are queued first, because the call then
 * works through them until Enter or Esc ends the edit. The tests compare the returned text and
 * key, and in places the redrawn cells or the last cursor shape, with what the keys should give.
 */
#include "console/edit_field.h"

#include <gtest/gtest.h>

#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix::console {
namespace {

using testing::HeadlessConsole;

constexpr Attribute kField{Colour::kLightMagenta, Colour::kBlack};

TEST(EditFieldText, GivesTheTypedTextWithoutFillAndTheEndingKey) {
  HeadlessConsole h;
  h.Type("Ctrl+End \"report\" Enter");
  // Ctrl+End empties the 12-cell field, so nothing of DATA.VEL is left; 13 and 28 are the
  // character and scan code of Enter.
  FieldEdit edit = EditFieldText(h.console, "DATA.VEL____", {10, 41}, kField);
  EXPECT_EQ(edit.text, "report");
  EXPECT_EQ(edit.key, 13);
  EXPECT_EQ(edit.scan, 28);
  // The editor redrew the field in the given attribute with the fill character.
  EXPECT_EQ(testing::RowText(h.console, 10, 41, 52), "report______");
  EXPECT_EQ(testing::AttributeAt(h.console, 10, 41), 13);
}

TEST(EditFieldText, EnterOnTheProposalKeepsItsRealCharacters) {
  HeadlessConsole h;
  h.Type("Enter");
  EXPECT_EQ(EditFieldText(h.console, "DATA.VEL____", {10, 41}, kField).text, "DATA.VEL");
}

TEST(EditFieldText, EscGivesBackTheInitialTextWhateverWasTyped) {
  HeadlessConsole h;
  h.Type("Ctrl+End \"xyz\" Esc");
  FieldEdit edit = EditFieldText(h.console, "VEL_________", {10, 41}, kField);
  // Esc keeps the fill characters that Enter would cut off.
  EXPECT_EQ(edit.text, "VEL_________");
  EXPECT_EQ(edit.key, 27);
}

TEST(EditFieldText, AFullFieldHasNoTerminatorAndIsKeptWhole) {
  HeadlessConsole h;
  h.Type("Enter");
  EXPECT_EQ(EditFieldText(h.console, "ABCDEFGHIJKL", {10, 41}, kField).text, "ABCDEFGHIJKL");
}

TEST(EditFieldText, CursorShapesFollowTheAdapter) {
  struct Case {
    int adapter_code;
    bool insert;
    int start, end;
  };
  const Case cases[] = {
      {144, false, 0, 7},  {144, true, 4, 7}, {128, false, 0, 7},
      {127, false, 0, 13}, {66, true, 5, 13}, {0, false, 0, 13},
  };
  for (const Case& c : cases) {
    HeadlessConsole h;
    h.console.startup().AdapterCode = c.adapter_code;
    if (c.insert) h.machine.keyboard.SetShiftState(platform::kShiftInsert);
    h.Type("Enter");
    EditFieldText(h.console, "AB", {10, 41}, kField);
    const platform::Cursor& cursor = h.machine.text.last_cursor;
    EXPECT_EQ(cursor.shape_start, c.start)
        << "adapter " << c.adapter_code << " insert " << c.insert;
    EXPECT_EQ(cursor.shape_end, c.end) << "adapter " << c.adapter_code << " insert " << c.insert;
  }
}

}  // namespace
}  // namespace veldrix::console
