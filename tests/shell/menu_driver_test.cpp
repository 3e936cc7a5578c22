// What each command key of the two menus starts, and how the menu comes back afterwards.
#include <gtest/gtest.h>

#include "console/boxes.h"
#include "console/video.h"
#include "shell_fixture.h"
#include "support/screen_dump.h"

namespace veldrix::shell {
namespace {

using testing::ShellTest;
using veldrix::testing::AttributeAt;
using veldrix::testing::RowBytes;
using veldrix::testing::RowText;

constexpr int kHighlight = 0x70;

// The item highlighted on the screen, by its attribute (0 when none is).
int HighlightedRow(const console::Console& con, int first_row, int count, int column) {
  for (int i = 0; i < count; ++i)
    if (AttributeAt(con, first_row + i, column) == kHighlight) return i + 1;
  return 0;
}
int MainHighlight(const console::Console& con) {
  return HighlightedRow(con, 7, 8, 26);
}
int GraphHighlight(const console::Console& con) {
  return HighlightedRow(con, 10, 7, 30);
}
bool GraphMenuShown(const console::Console& con) {
  return RowText(con, 7, 34, 51) == "Graph Options Menu";
}

TEST_F(ShellTest, HighlightAndChoiceLetterFollowUpAndDown) {
  EXPECT_FALSE(RunKeys("Down Down"));
  EXPECT_EQ(MainHighlight(con), 3);
  EXPECT_EQ(RowBytes(con, 17, 54, 54), "D");
  testing::ShellRun again;
  EXPECT_FALSE(again.RunKeys("Down Down Up Up Up"));  // 3 -> 2 -> 1 -> 8
  EXPECT_EQ(MainHighlight(again.con), 8);
  EXPECT_EQ(RowBytes(again.con, 17, 54, 54), "Q");
  // Only one item is highlighted: the old one went back to its colours.
  EXPECT_EQ(AttributeAt(again.con, 9, 26), 0x0B);
  EXPECT_EQ(AttributeAt(again.con, 9, 28), 0x0D);
}

struct MainCase {
  const char* keys;
  bool table_active;
  const char* calls;  // operations started, in order
  int highlight;      // item highlighted afterwards
  size_t beeps;       // "No Active File" messages beep
};

TEST_F(ShellTest, MainMenuCommands) {
  // clang-format off
  const MainCase cases[] = {
      {"\"v\"",    false, "import *.VEL", 1, 0},
      {"\"S\"",    false, "import *.SLK", 2, 0},
      {"Down Down Enter", false, "import *.DIF", 3, 0},
      {"\"M\"",    false, "make",     4, 0},
      {"\"L\"",    true,  "list",     5, 0},
      {"\"L\"",    false, "",         5, 1},
      {"\"e\"",    true,  "exchange", 6, 0},
      {"\"E\"",    false, "",         6, 1},
      {"\"C\"",    false, "",         7, 1},
      {"Down \"B\" \"N\" \"P\"", false, "", 2, 0},  // the other menu's letters only redraw
      {"Down \"R\"", false, "",       2, 0},
  };
  // clang-format on
  for (const MainCase& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::ShellRun r;
    if (c.table_active) r.MakeTableActive();
    EXPECT_FALSE(r.RunKeys(c.keys));
    EXPECT_EQ(r.Calls(), c.calls);
    EXPECT_EQ(MainHighlight(r.con), c.highlight);
    EXPECT_EQ(r.program.shell.MenuSelection, c.highlight);
    EXPECT_EQ(r.machine.speaker.cues.size(), c.beeps);
    EXPECT_FALSE(GraphMenuShown(r.con));
    EXPECT_EQ(r.frames.last_border, 1);
  }
}

TEST_F(ShellTest, MessagesOfLookAndExchangeWithoutATable) {
  EXPECT_FALSE(RunKeys("\"L\" \"E\""));
  EXPECT_TRUE(frames.Showed(11, 23, "No Active File - No Data to Look At"));
  EXPECT_TRUE(frames.Showed(11, 23, "No Active File - No Data to Exchange"));
  EXPECT_EQ(machine.speaker.cues.size(), 2u);
  EXPECT_EQ(MainHighlight(con), 6);
}

TEST_F(ShellTest, OperationScreensAreReplacedByTheMenu) {
  MakeTableActive();
  operations.also[MenuOperation::kExchange] = [this] { console::ClearScreen(con); };
  EXPECT_FALSE(RunKeys("\"E\""));
  EXPECT_EQ(RowText(con, 4, 36, 44), "Main Menu");
  EXPECT_EQ(MainHighlight(con), 6);
}

struct GraphCase {
  const char* keys;  // typed in the Graph Options Menu
  const char* calls;
  int highlight;
  int border;
};

TEST_F(ShellTest, GraphOptionsCommands) {
  // clang-format off
  const GraphCase cases[] = {
      {"\"B\"",  "bar",      1, 4},  // the border stays as the bar loop leaves it
      {"\"c\"",  "column",   2, 4},
      {"\"L\"",  "line",     3, 4},
      {"\"P\"",  "pie",      4, 4},
      {"\"N\"",  "snapshot", 5, 8},  // the backdrop's border stays
      {"\"S\"",  "save",     6, 4},
      {"Down Down Enter", "line", 3, 4},
      {"Down \"V\" \"M\" \"E\" \"Q\" \"D\"", "", 2, 4},  // the Main Menu's letters do nothing
  };
  // clang-format on
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::ShellRun r;
    r.MakeTableActive();
    EXPECT_FALSE(r.RunKeys(std::string("\"C\" ") + c.keys));
    EXPECT_EQ(r.Calls(), c.calls);
    EXPECT_TRUE(GraphMenuShown(r.con));
    EXPECT_EQ(GraphHighlight(r.con), c.highlight);
    EXPECT_EQ(r.frames.last_border, c.border);
  }
}

TEST_F(ShellTest, DialogsOfGraphOptionsAreDrawnOnTheBackdrop) {
  MakeTableActive();
  bool on_backdrop = false;
  operations.also[MenuOperation::kSaveTable] = [&] {
    on_backdrop = con.CellAt(0, 5, 5)[0] == 0xC9 && con.CellAt(0, 7, 8)[0] == 0xC9;
  };
  EXPECT_FALSE(RunKeys("\"C\" \"S\""));
  EXPECT_TRUE(on_backdrop);
}

TEST_F(ShellTest, LeavingGraphOptionsReturnsToTheMainMenuOnItem7) {
  for (const char* leave : {"\"R\"", "Esc", "Up Enter"}) {
    SCOPED_TRACE(leave);
    testing::ShellRun r;
    r.MakeTableActive();
    EXPECT_FALSE(r.RunKeys(std::string("\"C\" ") + leave));
    EXPECT_FALSE(GraphMenuShown(r.con));
    EXPECT_EQ(RowText(r.con, 4, 36, 44), "Main Menu");
    EXPECT_EQ(MainHighlight(r.con), 7);
    EXPECT_EQ(RowBytes(r.con, 17, 54, 54), "C");
    EXPECT_EQ(r.frames.last_border, 1);
    // The same first screen, with the maker's notice: no table was loaded in this run.
    EXPECT_EQ(RowText(r.con, 24, 2, 9), "Veldrix2");
  }
  // The Graph Options Menu opens on item 1 every time.
  MakeTableActive();
  EXPECT_FALSE(RunKeys("\"C\" Down Down \"R\" \"C\""));
  EXPECT_EQ(GraphHighlight(con), 1);
}

TEST_F(ShellTest, EnterOnCreateGraphsSetsTheChoice) {
  MakeTableActive();
  EXPECT_FALSE(RunKeys("Up Up Enter"));  // 1 -> 8 -> 7
  EXPECT_EQ(program.shell.MenuChoice, 7);
  EXPECT_TRUE(GraphMenuShown(con));
}

TEST_F(ShellTest, MakeDataTableAskingForGraphsGoesThereAndBackIntoIt) {
  MakeTableActive();
  operations.graphs_from_make = {true, false};
  bool stats_computed = false;
  program.tables.ActiveTable.Cell(1, 1) = "40";
  operations.also[MenuOperation::kBarChart] = [&] {
    stats_computed = program.tables.TableStatistics.MaxCellValue == 40;
  };
  EXPECT_FALSE(RunKeys("\"M\" \"B\" \"R\""));
  // M asked for graphs: Graph Options ran (B), R left it, and the first Main Menu pass went
  // straight back into the Make Data Table menu, which then returned without graphs.
  EXPECT_EQ(Calls(), "make bar make");
  EXPECT_TRUE(stats_computed);
  EXPECT_FALSE(GraphMenuShown(con));
  EXPECT_EQ(MainHighlight(con), 4);
  // The Main Menu screen was built again, without the maker's notice.
  EXPECT_EQ(RowBytes(con, 24, 2, 9), std::string(8, '\xCE'));
}

TEST_F(ShellTest, QuitConfirmationEnterRedoesEscEnds) {
  EXPECT_FALSE(RunKeys("\"Q\" \"x\" Down Enter"));
  // Only Esc and Enter act; Enter puts the pattern back and Q)uit stays highlighted.
  EXPECT_EQ(RowBytes(con, 21, 23, 59), std::string(37, '\xCE'));
  EXPECT_EQ(AttributeAt(con, 21, 23), 0x31);
  EXPECT_EQ(MainHighlight(con), 8);
  testing::ShellRun r;
  EXPECT_TRUE(r.RunKeys("\"Q\" \"x\" Down Enter Esc Esc"));
  EXPECT_EQ(r.status, kExitQuit);
  EXPECT_EQ(RowText(r.con, 1, 1, 32), "Thank you for using VELDRIX2.EXE");
  EXPECT_EQ(AttributeAt(r.con, 1, 1), 0x0C);
  EXPECT_EQ(RowBytes(r.con, 2, 1, 80), std::string(80, ' '));
  EXPECT_EQ(r.frames.last_border, 0);
  EXPECT_TRUE(r.machine.commands.commands.empty());
}

TEST_F(ShellTest, EscAndEnterOnQuitBothAskFirst) {
  EXPECT_FALSE(RunKeys("Esc"));
  EXPECT_EQ(RowText(con, 21, 23, 59), " [Enter] to redo;  [Esc] to confirm. ");
  testing::ShellRun r;
  EXPECT_FALSE(r.RunKeys("Up Enter"));
  EXPECT_EQ(RowText(r.con, 21, 23, 59), " [Enter] to redo;  [Esc] to confirm. ");
  EXPECT_EQ(r.program.shell.MenuChoice, 0);
}

TEST_F(ShellTest, NoticeStaysUntilATableIsActive) {
  EXPECT_FALSE(RunKeys("Wait(500) \"C\" Wait(500) \"L\" Wait(500)"));
  EXPECT_EQ(RowText(con, 24, 2, 9), "Veldrix2");
  EXPECT_FALSE(program.shell.NoticeErased);
}

TEST_F(ShellTest, NoticeIsWipedOnceAfterTheFirstImport) {
  import_activates = true;
  EXPECT_FALSE(RunKeys("\"V\""));
  EXPECT_TRUE(program.shell.NoticeErased);
  EXPECT_EQ(RowBytes(con, 23, 1, 80), "\xBA" + std::string(78, '\xCE') + "\xBA");
  EXPECT_EQ(RowBytes(con, 24, 2, 79), std::string(78, '\xCE'));
  EXPECT_EQ(AttributeAt(con, 24, 2), 49);
  EXPECT_EQ(AttributeAt(con, 23, 1), 14);
  // The wiped screen is the one kept in slot 1.
  console::ClearScreen(con);
  console::RestoreScreen(con, 1);
  EXPECT_EQ(RowBytes(con, 24, 2, 79), std::string(78, '\xCE'));
}

TEST_F(ShellTest, KeysTypedAheadIntoGraphOptionsKeepTheMainMenuScreen) {
  // The import makes a table active and C follows at once, so the first keyless pass comes in
  // the Graph Options Menu. The Main Menu screen in slot 1 must stay the Main Menu.
  import_activates = true;
  EXPECT_FALSE(RunKeys("\"V\" \"C\" Wait(500) \"R\""));
  EXPECT_FALSE(GraphMenuShown(con));
  EXPECT_EQ(RowText(con, 4, 36, 44), "Main Menu");
  EXPECT_EQ(RowText(con, 13, 28, 50), "reate graphs/disk files");
  EXPECT_TRUE(program.shell.NoticeErased);
  EXPECT_EQ(RowBytes(con, 24, 2, 79), std::string(78, '\xCE'));
}

}  // namespace
}  // namespace veldrix::shell
