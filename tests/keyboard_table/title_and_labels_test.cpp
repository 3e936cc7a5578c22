// The title question and the grid screen behind K)eyboard data entry.
#include "keyboard_table/title_and_labels.h"

#include <gtest/gtest.h>

#include "console/video.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix::keyboard_table {
namespace {

// Types scripted keys into a headless console, runs the title question on it, and checks the
// state, the screen cells or a golden dump afterwards. A true result from the run means the screen
// returned by itself; false means the keys were used up while it still waited for more. Console
// and state last for a whole test, so a second run starts with the title the first one left.
class TitleEntry : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  KeyboardTableState state;

  // Runs the screen with the colours the Make Data Table menu leaves; true when it returned.
  bool Run(std::string_view keys) {
    console::SetColours(h.console, {console::Colour::kLightCyan, console::Colour::kBlack});
    h.Type(keys);
    return h.RunUntilKeysUsedUp([&] { TitleAndLabelsEntry(h.console, state); });
  }
  // Columns 18 to 62 are 45 cells, which is why an empty field reads as 45 underscores.
  std::string TitleField() { return testing::RowText(h.console, 4, 18, 62); }
};

TEST_F(TitleEntry, FirstEntryShowsAnEmptyFieldAndNoAcceptLine) {
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(TitleField(), std::string(45, '_'));
  EXPECT_EQ(testing::RowText(h.console, 6, 25, 54), std::string(30, ' '));
  EXPECT_TRUE(testing::MatchesGolden("kbd_title_screen.txt", testing::DumpScreen(h.console)));
}

TEST_F(TitleEntry, EnterOnAnEmptyFieldAsksAgainAndEscKeepsTheTitle) {
  EXPECT_TRUE(Run("Enter Enter Esc"));
  EXPECT_EQ(state.KeyboardTitle, "");
  state.KeyboardTitle = "Old";
  // Typed text stays in the field until it is accepted, so Esc drops the X and "Old" survives.
  EXPECT_TRUE(Run("\"X\" Esc"));
  EXPECT_EQ(state.KeyboardTitle, "Old");
  EXPECT_EQ(state.GridPosition.CurrentRow, 0);  // the grid was never shown
}

TEST_F(TitleEntry, AnArrowKeyAcceptsTheTitleLikeEnter) {
  // False because Down has moved on to the grid, which is waiting for a key; row 1 confirms it.
  EXPECT_FALSE(Run("\"Sales\" Down"));
  EXPECT_EQ(state.KeyboardTitle, "Sales");
  EXPECT_EQ(state.GridPosition.CurrentRow, 1);
}

TEST_F(TitleEntry, ClearingATitleEmptiesItAndAsksAgain) {
  state.KeyboardTitle = "Sales";
  EXPECT_FALSE(Run("Ctrl+End Enter"));
  EXPECT_EQ(state.KeyboardTitle, "");
  EXPECT_EQ(TitleField(), std::string(45, '_'));
}

TEST_F(TitleEntry, ALongTitleIsEditedInAFieldAsLongAsItself) {
  state.KeyboardTitle = std::string(50, 'T');
  EXPECT_TRUE(Run("End \"U\" Enter Esc"));
  EXPECT_EQ(state.KeyboardTitle, std::string(50, 'T'));  // no room for a 51st character
  EXPECT_EQ(state.GridPosition.CurrentRow, 1);           // the grid was opened
}

TEST_F(TitleEntry, AnAcceptedTitleOpensTheGridAndEscInTheGridReturns) {
  EXPECT_FALSE(Run("\"Sales\" Enter"));
  EXPECT_EQ(state.KeyboardTitle, "Sales");
  EXPECT_TRUE(testing::MatchesGolden("kbd_grid_screen.txt", testing::DumpScreen(h.console)));

  KeyboardTableState again;
  again.KeyboardTitle = "Sales";
  testing::HeadlessConsole h2;
  h2.Type("Enter \"North\" Esc");
  EXPECT_TRUE(h2.RunUntilKeysUsedUp([&] { TitleAndLabelsEntry(h2.console, again); }));
  // Typing starts in cell (1, 2), and Esc in the grid keeps the typed text, unlike Esc in the
  // title field.
  EXPECT_EQ(again.KeyboardTable.Cell(1, 2), "North");
  EXPECT_EQ(again.GridPosition.LastKey.ascii, 0x1b);
}

}  // namespace
}  // namespace veldrix::keyboard_table
