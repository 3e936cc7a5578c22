// The one-line field editor: every editing key, the finished field and the cursor.
#include "console/line_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "console/video.h"
#include "platform/key_codes.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix {
namespace {

using console::LineEditRequest;
using console::LineEditResult;

constexpr int kRow = 10;
constexpr int kColumn = 20;
constexpr console::Attribute kAttribute{console::Colour::kYellow, console::Colour::kBlue};
// The three sound cues share the same two divisors, so the length of the first tone is what
// identifies a chirp here.
constexpr int kChirpFirstLength = 9216;

// In the cases below '_' is the fill character and '#' stands for the terminator (character 0).
struct EditCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  // Must not be longer than length: Edit pads it with length - strlen(initial) fill characters,
  // and that unsigned difference would wrap to a huge count.
  const char* initial;
  int length;
  // Quoted parts are typed as characters, the rest are key names. The last key must be one that
  // ends the edit. In CtrlLeftWalksWords the cursor starts at 14, lands on 7 before the blank at
  // 8, types x over the O and steps back to 7, then goes to 3 and finally to 1.
  const char* keys;
  // The terminator follows the last real character if there is room: ABC in a field of 8 gives
  // ABC#____, while ABC in a field of 3 comes back without one.
  const char* result;  // the field handed back
  // The terminator is never expected on the screen: where result has '#', this has the fill
  // character or blank that stood there, as in "AB _____" after End.
  const char* shown;   // the field on the screen afterwards
  // The cursor position when the edit ended, counted from 1. Typing ABC from the start gives 4,
  // and a full field of 8 can give 9, one past its end.
  int status;
  // Character and scan code of the key that ended the edit, Enter unless the case says otherwise.
  // Keys such as Up or Alt+F1 give character 0, so the scan code tells them apart.
  int ascii = 13;
  int scan = platform::scan::kEnter;
  // Counts chirps, not refused keys: one Right past the end of the field gives two.
  int chirps = 0;
  // 0 starts on the first real character, skipping blanks and fill characters: " _AB" starts at 3.
  // A field of blanks starts at 1.
  int start = 0;
  // Set as the keyboard's insert state before the call, since the request has no member for it.
  bool insert = false;
  // Home and the like then end the edit, but Ins and Del still work: "Ins Del Home" turns AB into
  // B and ends on Home.
  bool exit_on_extended = false;
  // Ctrl+C then ends the edit with character 3; otherwise it chirps and changes nothing.
  bool exit_on_ctrl = false;
  bool accept_control = false;
  // 1 for Shift, 4 for Ctrl and 8 for Alt held with the ending key.
  int shift_summary = 0;
};

// clang-format off
const EditCase kCases[] = {
    {.name = "TypingFillsTheField", .initial = "", .length = 8, .keys = "\"ABC\" Enter",
     .result = "ABC#____", .shown = "ABC_____", .status = 4},
    {.name = "NinthCharacterChirpsAndCursorStaysPastTheEnd", .initial = "", .length = 8,
     .keys = "\"ABCDEFGHI\" Enter", .result = "ABCDEFGH", .shown = "ABCDEFGH", .status = 9,
     .chirps = 1},
    {.name = "InsertModeShiftsRightAndLosesTheLast", .initial = "ABCDEFGH", .length = 8,
     .keys = "\"X\" Enter", .result = "XABCDEFG", .shown = "XABCDEFG", .status = 2,
     .insert = true},
    {.name = "InsTogglesIntoInsertMode", .initial = "AB", .length = 4,
     .keys = "Right Ins \"X\" Enter", .result = "AXB#", .shown = "AXB_", .status = 3},
    {.name = "OverwriteReplacesUnderTheCursor", .initial = "ABCD", .length = 8,
     .keys = "\"XY\" Enter", .result = "XYCD#___", .shown = "XYCD____", .status = 3},
    {.name = "DelPullsTheRestLeft", .initial = "ABCD", .length = 8, .keys = "Del Enter",
     .result = "ACD#____", .shown = "ACD_____", .status = 2, .start = 2},
    {.name = "DelPastTheEndChirps", .initial = "ABC", .length = 3, .keys = "End Del Enter",
     .result = "ABC", .shown = "ABC", .status = 4, .chirps = 1},
    {.name = "BackspaceDeletesLeftOfTheCursor", .initial = "ABCD", .length = 8,
     .keys = "Backspace Enter", .result = "ACD#____", .shown = "ACD_____", .status = 2,
     .start = 3},
    {.name = "BackspaceAtPositionOneDoesNothing", .initial = "ABCD", .length = 8,
     .keys = "Backspace Enter", .result = "ABCD#___", .shown = "ABCD____", .status = 1},
    {.name = "RightTurnsAFillCharacterIntoABlank", .initial = "", .length = 8,
     .keys = "\"A\" Right \"B\" Enter", .result = "A B#____", .shown = "A B_____", .status = 4},
    {.name = "RightOnTheLastPositionChirps", .initial = "ABC", .length = 3,
     .keys = "Right Enter", .result = "ABC", .shown = "ABC", .status = 3, .chirps = 1,
     .start = 3},
    {.name = "RightPastTheEndChirpsTwice", .initial = "ABC", .length = 3,
     .keys = "\"C\" Right Enter", .result = "ABC", .shown = "ABC", .status = 4, .chirps = 2,
     .start = 3},
    {.name = "EndStandsAfterTheTextOnABlank", .initial = "AB", .length = 8,
     .keys = "End Enter", .result = "AB#_____", .shown = "AB _____", .status = 3},
    {.name = "EndOnAnEmptyFieldStays", .initial = "", .length = 4, .keys = "End Enter",
     .result = "#___", .shown = "____", .status = 2, .start = 2},
    {.name = "HomeAndLeftStopAtOne", .initial = "ABCD", .length = 4,
     .keys = "Home Left \"X\" Enter", .result = "XBCD", .shown = "XBCD", .status = 2, .start = 4},
    {.name = "CtrlEndFillsFromTheCursor", .initial = "ABCD", .length = 8,
     .keys = "Ctrl+End Enter", .result = "A#______", .shown = "A_______", .status = 2,
     .start = 2},
    {.name = "CtrlCChirpsAndChangesNothing", .initial = "ABCD", .length = 8,
     .keys = "Ctrl+C Ctrl+Break Enter", .result = "ABCD#___", .shown = "ABCD____", .status = 1,
     .chirps = 2},
    {.name = "GreyRightMovesTheCursor", .initial = "AB", .length = 4,
     .keys = "Key(224,77) \"X\" Enter", .result = "AX#_", .shown = "AX__", .status = 3},
    {.name = "KeypadSixWithNumLockTypesTheDigit", .initial = "", .length = 4,
     .keys = "KP6 KP. Enter", .result = "6.#_", .shown = "6.__", .status = 3},
    {.name = "StartsOnTheFirstRealCharacter", .initial = " _AB", .length = 6, .keys = "Enter",
     .result = " _AB#_", .shown = " _AB__", .status = 3},
    {.name = "AllBlanksGiveTheTerminatorFirst", .initial = "   ", .length = 3, .keys = "Enter",
     .result = "#  ", .shown = "   ", .status = 1},
    {.name = "FillBetweenRealCharactersStays", .initial = "A_B", .length = 4, .keys = "Enter",
     .result = "A_B#", .shown = "A_B_", .status = 1},
    {.name = "EscEnds", .initial = "AB", .length = 4, .keys = "\"X\" Esc", .result = "XB#_",
     .shown = "XB__", .status = 2, .ascii = 27, .scan = platform::scan::kEsc},
    {.name = "UpEnds", .initial = "AB", .length = 4, .keys = "Right Up", .result = "AB#_",
     .shown = "AB__", .status = 2, .ascii = 0, .scan = platform::scan::kUp},
    {.name = "ShiftTabEndsWithItsShiftSummary", .initial = "", .length = 4, .keys = "Shift+Tab",
     .result = "#___", .shown = "____", .status = 1, .ascii = 0, .scan = platform::scan::kTab,
     .shift_summary = 1},
    {.name = "AltF1EndsWithAlt", .initial = "", .length = 4, .keys = "Alt+F1", .result = "#___",
     .shown = "____", .status = 1, .ascii = 0, .scan = platform::scan::kAltF1,
     .shift_summary = 8},
    {.name = "CtrlPgDnEndsWithCtrl", .initial = "", .length = 4, .keys = "Ctrl+PgDn",
     .result = "#___", .shown = "____", .status = 1, .ascii = 0,
     .scan = platform::scan::kCtrlPgDn, .shift_summary = 4},
    {.name = "ControlCharactersIgnored", .initial = "", .length = 4, .keys = "Ctrl+A Tab Enter",
     .result = "#___", .shown = "____", .status = 1},
    {.name = "ControlCharactersTypedWhenAccepted", .initial = "", .length = 4,
     .keys = "Ctrl+A Tab Enter", .result = "\x01\x09#_", .shown = "\x01\x09__", .status = 3,
     .accept_control = true},
    {.name = "ExitOnExtendedKeysEndsOnHome", .initial = "AB", .length = 4,
     .keys = "Ins Del Home", .result = "B#__", .shown = "B___", .status = 1, .ascii = 0,
     .scan = platform::scan::kHome, .exit_on_extended = true},
    {.name = "ExitOnCtrlEndsOnCtrlC", .initial = "AB", .length = 4, .keys = "Ctrl+C",
     .result = "AB#_", .shown = "AB__", .status = 1, .ascii = 3, .scan = 46,
     .exit_on_ctrl = true, .shift_summary = 4},
    // Word moves. Ctrl+Right stops after a blank, or on the first fill character.
    {.name = "CtrlRightWalksWords", .initial = "ONE TWO THREE", .length = 16,
     .keys = "Ctrl+Right Ctrl+Right \"x\" Ctrl+Right Enter", .result = "ONE TWO xHREE#__",
     .shown = "ONE TWO xHREE___", .status = 14},
    {.name = "CtrlRightOnAFillCharacterStays", .initial = "AB", .length = 8,
     .keys = "Ctrl+Right Enter", .result = "AB#_____", .shown = "AB______", .status = 3,
     .start = 3},
    {.name = "CtrlRightReachesTheLastPosition", .initial = "ABCD", .length = 4,
     .keys = "Ctrl+Right Enter", .result = "ABCD", .shown = "ABCD", .status = 4},
    // Ctrl+Left lands one before the blank it meets (the original's own rule).
    {.name = "CtrlLeftWalksWords", .initial = "ONE TWO THREE", .length = 16,
     .keys = "Ctrl+Left \"x\" Left Ctrl+Left Ctrl+Left Enter",
     .result = "ONE TWx THREE#__", .shown = "ONE TWx THREE___", .status = 1, .start = 14},
    {.name = "CtrlLeftOverTwoFillsLeavesABlank", .initial = "A____B", .length = 8,
     .keys = "Ctrl+Left Enter", .result = "A___ B#_", .shown = "A___ B__", .status = 6,
     .start = 6},
    {.name = "CtrlLeftOnOneFillStopsThere", .initial = "A_B", .length = 4,
     .keys = "Ctrl+Left Enter", .result = "A_B#", .shown = "A_B_", .status = 2, .start = 3},
    {.name = "CtrlLeftAtPositionOneStays", .initial = "AB", .length = 4,
     .keys = "Ctrl+Left Enter", .result = "AB#_", .shown = "AB__", .status = 1},
};
// clang-format on

void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

// The expected fields are C strings, which would end at a real character 0, so it is shown as '#'.
// The text is taken by value and the caller's result stays as it was.
std::string Visible(std::string text) {
  for (char& ch : text) {
    if (ch == '\0') ch = '#';
  }
  return text;
}

class LineEdit : public ::testing::TestWithParam<EditCase> {
 protected:
  veldrix::testing::HeadlessConsole h;

  // Runs the editor as the name dialogs do: the caller has drawn the field first.
  LineEditResult Edit(const EditCase& c) {
    std::string drawn = std::string(c.initial) + std::string(c.length - strlen(c.initial), '_');
    console::PrintAt(h.console, {kRow, kColumn}, drawn, {});
    if (c.insert) h.machine.keyboard.SetShiftState(platform::kShiftInsert);
    h.Type(c.keys);
    LineEditRequest request{.initial_text = c.initial,
                            .attribute = kAttribute,
                            .fill_char = '_',
                            .at = {kRow, kColumn},
                            .exit_on_extended_keys = c.exit_on_extended,
                            .exit_on_ctrl = c.exit_on_ctrl,
                            .accept_control_characters = c.accept_control,
                            .start_position = c.start};
    LineEditResult result{.text = std::string(c.length, ' ')};
    console::LINEEDIT(h.console, request, result);
    return result;
  }
};

TEST_P(LineEdit, Edits) {
  const EditCase& c = GetParam();
  LineEditResult result = Edit(c);
  EXPECT_EQ(Visible(result.text), c.result);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.ascii, c.ascii);
  EXPECT_EQ(result.scan, c.scan);
  EXPECT_EQ(result.shift_summary, c.shift_summary);
  // Both columns are inclusive, hence the - 1: a field of 8 covers columns 20 to 27.
  EXPECT_EQ(testing::RowBytes(h.console, kRow, kColumn, kColumn + c.length - 1), c.shown);
  ASSERT_EQ(h.machine.speaker.cues.size(), static_cast<size_t>(c.chirps));
  for (const auto& cue : h.machine.speaker.cues) EXPECT_EQ(cue.at(0).length, kChirpFirstLength);
  // Catches an edit that ended on an earlier key than the case intended, which the other checks
  // could miss.
  EXPECT_TRUE(h.machine.keyboard.ScriptUsedUp()) << "keys left over";
  EXPECT_FALSE(h.console.state().cursor_visible);
}

INSTANTIATE_TEST_SUITE_P(Keys, LineEdit, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LineEditField, IsRedrawnInTheAttributeOnlyAfterAChange) {
  veldrix::testing::HeadlessConsole h;
  h.Type("Left Enter");
  LineEditRequest request{.initial_text = "AB", .attribute = kAttribute, .at = {3, 5}};
  LineEditResult result{.text = "    "};
  console::LINEEDIT(h.console, request, result);
  // Nothing changed, so nothing was drawn: the caller shows the field.
  EXPECT_EQ(testing::RowBytes(h.console, 3, 5, 8), "    ");

  h.Type("\"C\" Enter");
  result.text = "    ";
  console::LINEEDIT(h.console, request, result);
  EXPECT_EQ(testing::RowBytes(h.console, 3, 5, 8), "CB__");
  for (int c = 5; c <= 8; ++c) EXPECT_EQ(testing::AttributeAt(h.console, 3, c), kAttribute.Byte());
  EXPECT_EQ(testing::AttributeAt(h.console, 3, 9), 7);
}

TEST(LineEditField, RunsOnIntoTheNextRowPastColumn80) {
  veldrix::testing::HeadlessConsole h;
  h.Type("\"ABCDEFG\" Enter");
  LineEditRequest request{.initial_text = "", .attribute = kAttribute, .at = {4, 75}};
  LineEditResult result{.text = std::string(10, ' ')};
  console::LINEEDIT(h.console, request, result);
  EXPECT_EQ(testing::RowBytes(h.console, 4, 75, 80), "ABCDEF");
  EXPECT_EQ(testing::RowBytes(h.console, 5, 1, 4), "G___");
}

TEST(LineEditCursor, StandsOnTheCellOfItsPositionWithTheModesShape) {
  veldrix::testing::HeadlessConsole h;
  LineEditRequest request{
      .initial_text = "", .overwrite_shape = 0x000D, .insert_shape = 0x050D, .at = {4, 75}};
  LineEditResult result{.text = std::string(10, ' ')};
  auto& shown = h.machine.text.last_cursor;

  // Waiting for the next key at position 6: column 80 of the field's row, overwrite shape.
  h.Type("\"ABCDE\"");
  EXPECT_FALSE(h.RunUntilKeysUsedUp([&] { console::LINEEDIT(h.console, request, result); }));
  EXPECT_TRUE(shown.visible);
  EXPECT_EQ(shown.row, 4);
  EXPECT_EQ(shown.column, 80);
  EXPECT_EQ(shown.shape_start, 0);
  EXPECT_EQ(shown.shape_end, 13);

  // Position 7 is column 1 of the next row; Ins shows the insert shape.
  veldrix::testing::HeadlessConsole h2;
  h2.Type("\"ABCDEF\" Ins");
  EXPECT_FALSE(h2.RunUntilKeysUsedUp([&] { console::LINEEDIT(h2.console, request, result); }));
  auto& shown2 = h2.machine.text.last_cursor;
  EXPECT_TRUE(shown2.visible);
  EXPECT_EQ(shown2.row, 5);
  EXPECT_EQ(shown2.column, 1);
  EXPECT_EQ(shown2.shape_start, 5);
  EXPECT_EQ(shown2.shape_end, 13);
}

TEST(LineEditCursor, InsertModeStartsFromTheKeyboardsInsertState) {
  veldrix::testing::HeadlessConsole h;
  h.machine.keyboard.SetShiftState(platform::kShiftInsert);
  h.Type("Ins \"X\" Enter");  // Ins turns insert off again: X overwrites
  LineEditRequest request{.initial_text = "AB"};
  LineEditResult result{.text = "   "};
  console::LINEEDIT(h.console, request, result);
  // Had insert stayed on, X would have pushed AB right and filled the field, giving XAB with no
  // terminator.
  EXPECT_EQ(Visible(result.text), "XB#");
}

struct RefusedCase {
  const char* name;
  const char* initial;
  int length;
  int status;
};

TEST(LineEditRefuses, BadFieldsBeforeReadingAnyKey) {
  const RefusedCase cases[] = {
      {"EmptyField", "", 0, console::kLineEditEmptyField},
      {"TextLongerThanTheField", "ABCDE", 4, console::kLineEditTextTooLong},
      {"EmptyFieldBeforeTooLong", "ABCDE", 0, console::kLineEditEmptyField},
  };
  for (const RefusedCase& c : cases) {
    veldrix::testing::HeadlessConsole h;
    h.Type("\"X\" Enter");
    LineEditRequest request{.initial_text = c.initial};
    LineEditResult result{.text = std::string(c.length, '?'), .scan = 99, .ascii = 98};
    console::LINEEDIT(h.console, request, result);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.text, std::string(c.length, '?')) << c.name;
    EXPECT_EQ(result.scan, 99) << c.name;
    EXPECT_EQ(result.ascii, 98) << c.name;
    EXPECT_FALSE(h.machine.keyboard.ScriptUsedUp()) << c.name << ": a key was read";
  }
}

TEST(LineEditRefuses, AStartPositionOutsideTheFieldIsKeptInIt) {
  veldrix::testing::HeadlessConsole h;
  // One script serves both calls: the first takes X and Enter, the second Backspace and Enter.
  h.Type("\"X\" Enter Backspace Enter");
  // The field has 3 positions, so 40 is brought back to 4, one past the end.
  LineEditRequest request{.initial_text = "AB", .start_position = 40};
  LineEditResult result{.text = "   "};
  console::LINEEDIT(h.console, request, result);
  // Standing one past the end, the X is refused.
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(Visible(result.text), "AB#");
  EXPECT_EQ(h.machine.speaker.cues.size(), 1u);

  // A negative start leads to position 1, where Backspace has nothing to delete, so the status
  // stays 1.
  request.start_position = -5;
  result.text = "   ";
  console::LINEEDIT(h.console, request, result);
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace veldrix
