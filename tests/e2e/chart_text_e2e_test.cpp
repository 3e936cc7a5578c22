// Charts inside tmux (which shows no images) as a user reads them: every character of chart
// text stands at the terminal cell of its 8x8 cell of the picture. The picture itself comes
// from the snapshot file the program writes of the same chart (F), so the check covers every
// text cell of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_font.h"
#include "platform/picture/picture_text.h"
#include "program_home.h"
#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

class ChartsInTmux : public TmuxProgramHome {
 protected:
  static void Key(TmuxSession& t, const std::string& keys) {
    t.SendKeysThenPause(keys, std::chrono::milliseconds(150));
  }
  // From the start to the Graph Options Menu of the 4 x 4 example table.
  static void OpenGraphOptionsOfQuarterlySales(TmuxSession& t) {
    ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
    Key(t, "v");
    ASSERT_TRUE(t.WaitFor("QSALES.VEL")) << t.Capture();
    Key(t, "Right");
    Key(t, "Enter");
    ASSERT_TRUE(t.WaitFor("Press [Enter] to Continue.")) << t.Capture();
    Key(t, "Enter");
    Key(t, "c");
    ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  }
};

std::vector<std::u32string> Lines(const std::string& screen) {
  std::vector<std::u32string> lines;
  std::u32string line;
  for (size_t i = 0; i < screen.size();) {
    const unsigned char lead = static_cast<unsigned char>(screen[i]);
    if (lead == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
      continue;
    }
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<size_t>(k) < screen.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(screen[i + static_cast<size_t>(k)]) & 0x3F);
    line += c;
    i += static_cast<size_t>(length);
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every letter and digit of the snapshot's text at its cell of the captured screen; returns
// how many there were.
int ExpectTextAtItsCells(const std::string& screen, const std::string& snapshot) {
  EXPECT_EQ(snapshot.size(), static_cast<size_t>(platform::kGraphicsBytes));
  if (snapshot.size() != static_cast<size_t>(platform::kGraphicsBytes)) return 0;
  std::array<uint8_t, platform::kGraphicsBytes> memory{};
  std::copy(snapshot.begin(), snapshot.end(), memory.begin());
  const platform::PictureCells cells =
      platform::FindPictureText(platform::Deinterleave(memory), charts::ChartFont());
  const std::vector<std::u32string> lines = Lines(screen);
  int checked = 0, wrong = 0;
  for (int row = 0; row < platform::kPictureCellRows; ++row) {
    for (int column = 0; column < platform::kPictureCellColumns; ++column) {
      const platform::PictureCell& cell = cells[static_cast<size_t>(row * 80 + column)];
      if (cell.kind == platform::CellKind::kPicture || !std::isalnum(cell.code)) continue;
      ++checked;
      const char32_t shown =
          static_cast<size_t>(row) < lines.size() &&
                  static_cast<size_t>(column) < lines[static_cast<size_t>(row)].size()
              ? lines[static_cast<size_t>(row)][static_cast<size_t>(column)]
              : U'\0';
      if (shown != cell.code && ++wrong <= 5) {
        ADD_FAILURE() << "row " << row << " column " << column << ": '" << cell.code
                      << "' shown as U+" << std::hex << static_cast<uint32_t>(shown);
      }
    }
  }
  return checked;
}

TEST_F(ChartsInTmux, EveryChartsTextReadsBackAtItsCells) {
  // No printer: the notice is part of what must be readable.
  TmuxSession t(home_.string(), KeptOpen("VELDRIX_PRINTER=veldrix-e2e-nowhere ./veldrix2"));
  auto key = [&](const std::string& k) { Key(t, k); };
  ASSERT_NO_FATAL_FAILURE(OpenGraphOptionsOfQuarterlySales(t));
  key("n");
  ASSERT_TRUE(t.WaitFor("GRAFSHOT.000")) << t.Capture();
  key("Enter");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();

  int snapshot = 0;
  // Shows the chart with `keys`, checks its text against its own snapshot (F ends it).
  auto chart = [&](const char* name, const std::vector<std::string>& keys,
                   const std::vector<std::string>& texts) {
    SCOPED_TRACE(name);
    for (const std::string& k : keys) key(k);
    ASSERT_TRUE(t.WaitFor("Quarterly Sales (k$)")) << t.Capture();
    usleep(300 * 1000);
    const std::string screen = t.Capture();
    for (const std::string& text : texts)
      EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
    key("f");
    char file[16];
    std::snprintf(file, sizeof file, "GRAFSHOT.%03d", snapshot++);
    const int checked = ExpectTextAtItsCells(screen, ReadFile(home_ / file));
    EXPECT_GT(checked, 40) << screen;
  };
  chart("column", {"c"},
        {"640", "480", "320", "160", "North", "West", "Comparison", "Q1      =  82%", "Legend"});
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  chart("bar", {"b", "Enter"}, {"North", "South", "East", "West", "Q1"});
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  chart("line", {"l"}, {"*) North", "x) West", "Q4"});
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  chart("pie", {"p", "Enter"}, {"Portion", "a = 27%", "d) West"});
  ASSERT_TRUE(t.WaitFor("exploded view")) << t.Capture();
  chart("exploded pie", {"y", "b"}, {"Portion", "b) South"});

  // The printer notice inside a chart.
  ASSERT_TRUE(t.WaitFor("exploded view")) << t.Capture();
  key("n");
  ASSERT_TRUE(t.WaitFor("Select a column of data for the pie chart")) << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  key("c");
  ASSERT_TRUE(t.WaitFor("Quarterly Sales (k$)")) << t.Capture();
  key("p");
  EXPECT_TRUE(t.WaitFor(" Printer Not Available")) << t.Capture();
  EXPECT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
}

TEST_F(ChartsInTmux, AChartLeftInATooSmallTerminalLeavesNoSymbols) {
  // TERM=screen has no background colour erase: curses clears by writing spaces from where it
  // believes the cursor is, which the chart's last symbol has moved.
  TmuxSession t(home_.string(), KeptOpen("./veldrix2"), 80, 25, "screen");
  auto key = [&](const std::string& k) { Key(t, k); };
  ASSERT_NO_FATAL_FAILURE(OpenGraphOptionsOfQuarterlySales(t));
  key("c");
  ASSERT_TRUE(t.WaitFor("Quarterly Sales (k$)")) << t.Capture();
  t.Resize(70, 20);
  usleep(500 * 1000);
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Please enlarge the terminal")) << t.Capture();
  const std::string small = t.Capture();
  for (const char* block : {"\u2580", "\u2584", "\u2588", "\u258C", "\u2590", "\u259A"}) {
    EXPECT_EQ(small.find(block), std::string::npos) << small;
  }
}

}  // namespace
}  // namespace veldrix::e2e
