// The Make Data Table menu's decisions as a table: highlighted item and key to what happens.
#include "keyboard_table/make_data_table_moves.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/test_keys.h"

namespace veldrix::keyboard_table {
namespace {

using testing::Char;
using testing::Key;
using Command = MakeDataTableCommand;

TEST(MakeDataTableMoves, KeysToSteps) {
  // The wanted step holds the item highlighted afterwards, the action, and a command when
  // something is to be run.
  struct Case {
    int current;
    platform::PcKey key;
    MakeDataTableStep want;
  };
  // Moves wrap between items 1 and 6. Enter acts on the highlighted item, while a letter acts on
  // its own item and leaves the number as it was: c on item 1 gives item 1 with kCreateGraphs.
  // Item 6 leaves the menu and so carries no command.
  const Case cases[] = {
      {1, Key("Up"), {6, MenuAction::kMove}},
      {6, Key("Down"), {1, MenuAction::kMove}},
      {3, Key("Down"), {4, MenuAction::kMove}},
      {3, Key("Enter"), {3, MenuAction::kRun, Command::kImportActiveFile}},
      {6, Key("Enter"), {6, MenuAction::kLeave}},
      {2, Key("Esc"), {2, MenuAction::kLeave}},
      {2, Char('r'), {2, MenuAction::kLeave}},
      {1, Char('c'), {1, MenuAction::kRun, Command::kCreateGraphs}},
      {4, Char('K'), {4, MenuAction::kRun, Command::kTitleAndLabels}},
      {4, Char('x'), {4, MenuAction::kNone}},
      // The scan code is upper-cased too: Alt+F1 (scan 104, an 'h') is Up (72, 'H').
      {4, Key("Alt+F1"), {3, MenuAction::kMove}},
      {4, Key("Left"), {4, MenuAction::kNone}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextMakeDataTableStep(c.current, c.key), c.want)
        << c.current << " " << platform::KeyName(c.key);
  }
}

// Keys other than y, n and Esc give kAsk, so the caller keeps the question open and a stray key
// cannot erase the table.
TEST(MakeDataTableMoves, TheEraseQuestionTakesYNAndEsc) {
  EXPECT_EQ(NextEraseAnswer(Char('y')), EraseAnswer::kYes);
  EXPECT_EQ(NextEraseAnswer(Char('Y')), EraseAnswer::kYes);
  EXPECT_EQ(NextEraseAnswer(Char('n')), EraseAnswer::kNo);
  EXPECT_EQ(NextEraseAnswer(Key("Esc")), EraseAnswer::kNo);
  EXPECT_EQ(NextEraseAnswer(Char('q')), EraseAnswer::kAsk);
  EXPECT_EQ(NextEraseAnswer(Key("Up")), EraseAnswer::kAsk);
}

}  // namespace
}  // namespace veldrix::keyboard_table
