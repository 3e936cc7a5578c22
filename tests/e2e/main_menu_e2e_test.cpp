// The real program in a real terminal, as a newcomer meets it: the Main Menu, the highlight,
// a refused command, a table imported and looked at, the quit confirmation and a terminal left
// as it was found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program_home.h"
#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

class RealProgram : public TmuxProgramHome {};

TEST_F(RealProgram, MainMenuMessagesAndQuitRestoreTheTerminal) {
  // The shell records the terminal modes after the program so the test can see them restored,
  // then keeps the pane alive: tmux does not keep a dead pane's screen reliably.
  TmuxSession t(home_.string(), KeptOpen("./veldrix2", true, "stty -a > stty.txt"));
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  std::string screen = t.Capture();
  EXPECT_NE(screen.find("VELDRIX2 UTILITY"), std::string::npos);
  EXPECT_NE(screen.find("V)eldrix file (Import)"), std::string::npos);
  EXPECT_NE(screen.find("Veldrix2 for Linux"), std::string::npos) << "maker's notice";
  EXPECT_NE(screen.find("V  S  D  M  L  E  C  Q  \u2550\u25BA  V"), std::string::npos) << screen;

  t.SendKeys("Down");
  EXPECT_TRUE(t.WaitFor("\u2550\u25BA  S")) << t.Capture();

  t.SendKeys("C");
  EXPECT_TRUE(t.WaitFor("No Active File - No Data to Graph")) << t.Capture();
  EXPECT_TRUE(t.WaitFor("\u2550\u25BA  C", std::chrono::seconds(5))) << t.Capture();

  t.SendKeys("Q");
  ASSERT_TRUE(t.WaitFor("[Enter] to redo;  [Esc] to confirm.")) << t.Capture();
  t.SendKeys("Escape");
  ASSERT_TRUE(t.WaitFor("status=0")) << t.Capture();
  EXPECT_NE(t.Capture().find("Thank you for using VELDRIX2.EXE"), std::string::npos) << t.Capture();
  std::string modes = ReadFile(home_ / "stty.txt");
  EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
}

TEST_F(RealProgram, ImportAndLookAtATable) {
  TmuxSession t(home_.string(), KeptOpen("./veldrix2", true), 100, 30);
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("v");
  ASSERT_TRUE(t.WaitFor("PROFIT.VEL")) << t.Capture();
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("Press [Enter] to Continue.")) << t.Capture();
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("L");
  ASSERT_TRUE(t.WaitFor("Net Profit by Year")) << t.Capture();
  EXPECT_TRUE(t.WaitFor("Row and column values match the original table.")) << t.Capture();
  t.SendKeys("Escape");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("Q");
  ASSERT_TRUE(t.WaitFor("[Esc] to confirm.")) << t.Capture();
  t.SendKeys("Escape");
  EXPECT_TRUE(t.WaitFor("status=0")) << t.Capture();
}

TEST_F(RealProgram, TypeATableChartItSaveItAndImportItAgain) {
  TmuxSession t(home_.string(), KeptOpen("./veldrix2", true));
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  auto key = [&](const std::string& k) { EXPECT_TRUE(t.Press(k)) << k << "\n" << t.Capture(); };
  auto text = [&](const std::string& s) { EXPECT_TRUE(t.Type(s)) << s << "\n" << t.Capture(); };
  key("m");
  ASSERT_TRUE(t.WaitFor("Make Data Table Menu")) << t.Capture();
  key("k");
  ASSERT_TRUE(t.WaitFor("Title of Table:")) << t.Capture();
  text("Fruit Sales");
  key("Enter");
  ASSERT_TRUE(t.WaitFor("Use Row #1 for Column Labels")) << t.Capture();
  // The cursor starts on (1, B): the column labels, then one row at a time from column A.
  text("Q1");
  key("Enter");
  text("Q2");
  key("Enter");
  const char* rows[][3] = {{"Apples", "10", "20"}, {"Pears", "30", "40"}, {"Plums", "50", "60"}};
  for (const auto& row : rows) {
    key("Down");
    text("<");
    for (const char* cell : row) {
      text(cell);
      key("Enter");
    }
  }
  ASSERT_TRUE(t.WaitFor("Plums       50          60")) << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Make Data Table Menu")) << t.Capture();
  key("m");
  ASSERT_TRUE(t.WaitFor("Keyboard Data is now the Active File")) << t.Capture();
  ASSERT_TRUE(t.WaitFor("M  C  R  \u2550\u25BA  M", std::chrono::seconds(5))) << t.Capture();
  key("c");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  key("b");
  ASSERT_TRUE(t.WaitFor("Select a column of data for the bar chart:")) << t.Capture();
  key("Enter");
  EXPECT_TRUE(t.WaitForGone("Select a column")) << "the chart is shown\n" << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Select a column of data for the bar chart:")) << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  key("s");
  ASSERT_TRUE(t.WaitFor("Save file => TEMPFILE.VEL")) << t.Capture();
  key("C-End");
  text("FRUIT");
  key("Enter");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  EXPECT_EQ(ReadFile(home_ / "FRUIT.VEL"),
            "3,2\r\nFruit Sales, Q1, Q2\r\nApples, 10, 20\r\nPears, 30, 40\r\n"
            "Plums, 50, 60\r\n");
  // Leaving the Graph Options Menu goes back into the Make Data Table menu it came from.
  key("r");
  ASSERT_TRUE(t.WaitFor("Make Data Table Menu")) << t.Capture();
  key("r");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  key("v");
  ASSERT_TRUE(t.WaitFor("FRUIT.VEL")) << t.Capture();
  key("Enter");
  ASSERT_TRUE(t.WaitFor("Press [Enter] to Continue.")) << t.Capture();
  key("Enter");
  key("l");
  ASSERT_TRUE(t.WaitFor("File:  FRUIT.VEL")) << t.Capture();
  std::string screen = t.Capture();
  EXPECT_NE(screen.find("Fruit Sales"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Pears        30           40"), std::string::npos) << screen;
  key("Escape");
  key("q");
  key("Escape");
  EXPECT_TRUE(t.WaitFor("status=0")) << t.Capture();
}

}  // namespace
}  // namespace veldrix::e2e
