// Chart text that fits the terminal, read back from tmux as a user sees it: the inline chart
// in a pane narrower than its 80 columns is refused in one line rather than wrapped, and in a
// large terminal the scaled-up chart writes its words whole rather than a letter to a block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "program_home.h"
#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

class ChartFitInTmux : public TmuxProgramHome {};

int LongestLine(const std::string& screen) {
  std::istringstream in(screen);
  std::string line;
  int longest = 0;
  while (std::getline(in, line)) longest = std::max(longest, static_cast<int>(line.size()));
  return longest;
}

TEST_F(ChartFitInTmux, TheInlineChartInANarrowPaneIsRefusedInOneLineNotWrapped) {
  TmuxSession narrow(home_.string(), KeptOpen("./veldrix2 chart QSALES.VEL --kind column", true),
                     70, 25);
  ASSERT_TRUE(narrow.WaitFor("status=")) << narrow.Capture();
  const std::string screen = narrow.Capture();
  std::string joined;  // the message is one line, which the narrow pane itself folds
  for (const char c : screen) {
    if (c != '\n') joined += c;
  }
  EXPECT_NE(joined.find("veldrix2: standard output: the terminal has 70 columns and the chart's "
                        "text 80: widen it, or use -o FILE.txt or a pipe"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("status=1"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Legend"), std::string::npos) << "no chart text at all\n" << screen;

  // At 80 columns the same command shows the chart, every line within the pane.
  TmuxSession wide(home_.string(), KeptOpen("./veldrix2 chart QSALES.VEL --kind column", true), 80,
                   30);
  ASSERT_TRUE(wide.WaitFor("status=0")) << wide.Capture();
  const std::string chart = wide.Capture();
  EXPECT_NE(chart.find("Quarterly Sales (k$)"), std::string::npos) << chart;
  EXPECT_NE(chart.find("Legend"), std::string::npos) << chart;
}

TEST_F(ChartFitInTmux, AChartScaledUpInALargeTerminalWritesItsWordsWhole) {
  TmuxSession t(home_.string(), KeptOpen("./veldrix2"), 200, 60);
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  for (const char* key : {"v"}) t.SendKeys(key);
  ASSERT_TRUE(t.WaitFor("QSALES.VEL")) << t.Capture();
  t.SendKeys("Right");
  usleep(150 * 1000);
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("Press [Enter] to Continue.")) << t.Capture();
  t.SendKeys("Enter");
  usleep(150 * 1000);
  t.SendKeys("c");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  t.SendKeys("c");
  // 200 x 60 shows every cell of the chart two by two: the title stays one phrase.
  EXPECT_TRUE(t.WaitFor("Quarterly Sales (k$)")) << t.Capture();
  const std::string screen = t.Capture();
  EXPECT_EQ(screen.find("Q u a r t e r l y"), std::string::npos) << screen;
  for (const char* word : {"Legend", "Comparison", "North", "West"}) {
    EXPECT_NE(screen.find(word), std::string::npos) << word << "\n" << screen;
  }
  EXPECT_LE(LongestLine(screen), 200 * 4);  // nothing wraps (UTF-8 symbols count as bytes)
}

}  // namespace
}  // namespace veldrix::e2e
