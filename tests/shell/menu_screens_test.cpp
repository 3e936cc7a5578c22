// The menu screens as the user sees them: golden dumps (text and attributes) of the first Main
// Menu, the Graph Options Menu, a "No Active File" message and the quit confirmation.
#include "shell/menu_screens.h"

#include <gtest/gtest.h>

#include "console/furniture.h"
#include "shell_fixture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix::shell {
namespace {

using testing::ShellTest;
using veldrix::testing::AttributeAt;
using veldrix::testing::DumpScreen;
using veldrix::testing::MatchesGolden;
using veldrix::testing::RowBytes;

// Copies a shown frame into a console so that the dump helpers can read it.
std::string DumpFrame(const std::array<uint8_t, platform::kTextPageBytes>& page,
                      platform::Platform& platform) {
  console::Console copy(platform);
  std::copy(page.begin(), page.end(), copy.cells().begin());
  return DumpScreen(copy);
}

TEST_F(ShellTest, FirstMainMenuShowsTheMakersNotice) {
  EXPECT_FALSE(RunKeys(""));
  EXPECT_TRUE(MatchesGolden("shell_main_menu.txt", DumpScreen(con)));
  // Row 1: frame corner, double line, the title between its joints, corner.
  std::string row1 = RowBytes(con, 1);
  EXPECT_EQ(row1.substr(0, 21), "\xC9" + std::string(20, '\xCD'));
  EXPECT_EQ(row1[21], '\xB5');
  EXPECT_EQ(row1.substr(22, 34),
            "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\x10 VELDRIX2 UTILITY \x11\xDB\xB2\xB2\xB1\xB1\xB0\xB0");
  EXPECT_EQ(row1[56], '\xC6');
  EXPECT_EQ(row1.substr(57, 22), std::string(22, '\xCD'));
  EXPECT_EQ(row1[79], '\xBB');
  EXPECT_EQ(frames.last_border, 1);
  EXPECT_FALSE(frames.last_cursor.visible);
}

TEST_F(ShellTest, GraphOptionsMenuOverTheMainMenu) {
  MakeTableActive();
  EXPECT_FALSE(RunKeys("\"C\""));
  EXPECT_TRUE(MatchesGolden("shell_graph_options_menu.txt", DumpScreen(con)));
  EXPECT_EQ(frames.last_border, 4);
}

TEST_F(ShellTest, CWithoutATableShowsMessage3ForTwoSeconds) {
  EXPECT_FALSE(RunKeys("\"C\""));
  const auto* shown = &frames.frames.front();
  for (const auto& page : frames.frames)
    if (testing::FrameLog::Text(page, 11, 24, 33) == "No Active File - No Data to Graph")
      shown = &page;
  EXPECT_TRUE(MatchesGolden("shell_no_data_to_graph.txt", DumpFrame(*shown, platform)));
  ASSERT_EQ(machine.speaker.cues.size(), 1u);
  // Two seconds are 36 ticks; afterwards the menu is back with C)reate highlighted.
  EXPECT_GE(machine.clock.NowMs(), 1978);
  EXPECT_EQ(RowBytes(con, 11, 20, 60).find("No Active"), std::string::npos);
  EXPECT_EQ(AttributeAt(con, 13, 26), 0x70);
  EXPECT_EQ(RowBytes(con, 17, 54, 54), "C");
}

TEST_F(ShellTest, QuitConfirmationPrompt) {
  EXPECT_FALSE(RunKeys("\"Q\""));
  EXPECT_TRUE(MatchesGolden("shell_quit_confirmation.txt", DumpScreen(con)));
}

TEST(MenuScreens, GraphOptionsLeavesTheMainMenuBoxVisibleAroundIt) {
  veldrix::testing::HeadlessConsole h;
  MainMenuScreen(h.console);
  auto before = h.console.cells();
  GraphOptionsScreen(h.console);
  // Rows 3-5 and columns 22-25 of the Main Menu box are untouched.
  for (int row = 3; row <= 5; ++row)
    for (int column = 22; column <= 57; ++column)
      EXPECT_EQ(h.console.CellAt(0, row, column)[0], before[(row - 1) * 160 + (column - 1) * 2])
          << row << "," << column;
  for (int row = 3; row <= 18; ++row)
    for (int column = 22; column <= 25; ++column)
      EXPECT_EQ(h.console.CellAt(0, row, column)[0], before[(row - 1) * 160 + (column - 1) * 2])
          << row << "," << column;
}

TEST(MenuScreens, DialogBackdropPanelRows) {
  struct Case {
    int n, top, bottom;
  };
  for (Case c : {Case{0, 5, 20}, Case{5, 5, 20}, Case{6, 3, 18}, Case{10, 3, 22}, Case{11, 3, 22},
                 Case{12, 3, 23}}) {
    auto rows = console::DialogBackdropRows(c.n);
    EXPECT_EQ(rows.top, c.top) << c.n;
    EXPECT_EQ(rows.bottom, c.bottom) << c.n;
  }
  veldrix::testing::HeadlessConsole h;
  console::DialogBackdrop(h.console, 12);
  // Outer frame ends on row 23, its bottom shadow on row 24; the inner panel is rows 5-21.
  EXPECT_EQ(h.console.CellAt(0, 23, 5)[0], 0xC8);
  EXPECT_EQ(RowBytes(h.console, 24, 8, 77), std::string(70, '\xDB'));
  EXPECT_EQ(h.console.CellAt(0, 5, 8)[0], 0xC9);
  EXPECT_EQ(h.console.CellAt(0, 21, 72)[0], 0xBC);
  EXPECT_EQ(AttributeAt(h.console, 4, 6), 76);
  EXPECT_EQ(h.console.state().border, 8);
}

TEST(MenuScreens, DialogBackdropForTheNameDialogs) {
  veldrix::testing::HeadlessConsole h;
  console::DialogBackdrop(h.console, 0);
  EXPECT_TRUE(MatchesGolden("shell_dialog_backdrop_0.txt", DumpScreen(h.console)));
}

}  // namespace
}  // namespace veldrix::shell
