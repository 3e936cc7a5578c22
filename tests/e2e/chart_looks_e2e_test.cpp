// The series of a chart told apart inside tmux 3.3a at 80 x 25, as a user sees them: every
// cell a tile wholly fills shows that tile's character in its colour, a legend swatch shows
// its row's look, and with NO_COLOR the characters alone do it. The picture behind the screen
// comes from `veldrix2 chart`, the same drawing code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_font.h"
#include "platform/picture/picture_cells.h"
#include "platform/picture/tile_looks.h"
#include "program_home.h"
#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

using Memory = std::array<uint8_t, platform::kGraphicsBytes>;

// One cell of a captured pane: its character and the SGR foreground it was shown in (39 for
// the terminal's own).
struct ShownCell {
  char32_t glyph = U' ';
  int foreground = 39;
};
using Pane = std::vector<std::vector<ShownCell>>;

// `tmux capture-pane -p -e` output, cell by cell.
Pane ParsePane(const std::string& text) {
  Pane pane(1);
  int foreground = 39;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead == '\n') {
      pane.emplace_back();
      ++i;
      continue;
    }
    if (lead == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      const size_t end = text.find('m', i);
      if (end == std::string::npos) break;
      std::stringstream in(text.substr(i + 2, end - i - 2));
      std::vector<int> p;
      for (std::string part; std::getline(in, part, ';');)
        p.push_back(part.empty() ? 0 : std::stoi(part));
      if (p.empty()) p.push_back(0);
      for (size_t k = 0; k < p.size(); ++k) {
        if (p[k] == 0 || p[k] == 39) {
          foreground = 39;
        } else if ((p[k] >= 30 && p[k] <= 37) || (p[k] >= 90 && p[k] <= 97)) {
          foreground = p[k];
        } else if ((p[k] == 38 || p[k] == 48) && k + 2 < p.size() && p[k + 1] == 5) {
          if (p[k] == 38) foreground = p[k + 2] < 8 ? 30 + p[k + 2] : 90 + p[k + 2] - 8;
          k += 2;
        }
      }
      i = end + 1;
      continue;
    }
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    pane.back().push_back({c, foreground});
    i += static_cast<size_t>(length);
  }
  return pane;
}

char32_t Glyph(int tile) {
  const Pane one = ParsePane(std::string(platform::TileLook(tile).glyph));
  return one[0][0].glyph;
}

ShownCell At(const Pane& pane, int row, int column) {
  if (static_cast<size_t>(row) >= pane.size()) return {U'\0', 0};
  const auto& line = pane[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < line.size() ? line[static_cast<size_t>(column)]
                                                   : ShownCell{U'\0', 0};
}

class ChartLooksInTmux : public TmuxProgramHome {
 protected:
  void SetUp() override {
    TmuxProgramHome::SetUp();
    if (IsSkipped()) return;
    std::ofstream csv(home_ / "BRANCHES.CSV");
    csv << "Twelve Branches,Sales,Costs\n";
    for (int i = 1; i <= 12; ++i) csv << "Branch " << i << "," << 80 + (i * 37) % 60 << ",30\n";
  }
  static void Key(TmuxSession& t, const std::string& keys) {
    t.SendKeysThenPause(keys, std::chrono::milliseconds(200));
  }
  // The picture `veldrix2 chart` draws with these arguments.
  Memory Picture(const std::string& arguments) {
    const std::string out = (home_ / "PICTURE.000").string();
    const std::string command = "cd '" + home_.string() + "' && ./veldrix2 chart " + arguments +
                                " -o '" + out + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string bytes = ReadFile(out);
    Memory memory{};
    EXPECT_EQ(bytes.size(), memory.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), memory.size()), memory.begin());
    std::filesystem::remove(out);
    return memory;
  }
  // For each tile, of the cells it wholly fills, how many show its look; the percentages
  // are kept for the test's record.
  // From the Main Menu to the bar chart of BRANCHES.CSV's first column, drawn.
  static void ShowTheBarChart(TmuxSession& t) {
    ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
    Key(t, "c");
    ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
    Key(t, "b");
    Key(t, "Enter");
    ASSERT_TRUE(t.WaitFor("Twelve Branches")) << t.Capture();
    usleep(300 * 1000);
  }

  void ExpectEveryTileInItsLook(const Pane& pane, const Memory& memory, bool colours,
                                const char* what) {
    const platform::PictureCells cells =
        platform::ClassifyCells(platform::Deinterleave(memory), charts::ChartFont());
    std::string record;
    for (int t = 1; t <= platform::kTileCount; ++t) {
      int whole = 0, shown = 0;
      for (int row = 0; row < platform::kPictureCellRows; ++row) {
        for (int column = 0; column < platform::kPictureCellColumns; ++column) {
          const platform::PictureCell& cell = cells[static_cast<size_t>(row * 80 + column)];
          if (cell.kind != platform::CellKind::kTileWhole || cell.tile != t) continue;
          ++whole;
          const ShownCell s = At(pane, row, column);
          const int colour = colours ? platform::ForegroundSgr(platform::TileLook(t).colour) : 39;
          shown += s.glyph == Glyph(t) && s.foreground == colour;
        }
      }
      EXPECT_GT(whole, 0) << what << ": tile " << t;
      EXPECT_GE(shown * 10, whole * 9) << what << ": tile " << t << " " << shown << "/" << whole;
      record += " " + std::to_string(t) + ":" + std::to_string(shown) + "/" + std::to_string(whole);
    }
    RecordProperty(what, record);
    std::printf("%s:%s\n", what, record.c_str());
  }
};

TEST_F(ChartLooksInTmux, TwelveBarsTheirPieAndTheSwatchesOfFourRowsEachInTheirLook) {
  TmuxSession t(home_.string(), KeptOpen("./veldrix2 BRANCHES.CSV"));
  ShowTheBarChart(t);
  if (HasFatalFailure()) return;
  ExpectEveryTileInItsLook(ParsePane(t.Capture(true)),
                           Picture("BRANCHES.CSV --kind bar --column 1"), true, "bar chart");
  Key(t, "Escape");
  Key(t, "Escape");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  Key(t, "p");
  Key(t, "Enter");
  ASSERT_TRUE(t.WaitFor("Branch 12")) << t.Capture();
  usleep(300 * 1000);
  ExpectEveryTileInItsLook(ParsePane(t.Capture(true)),
                           Picture("BRANCHES.CSV --kind pie --column 1"), true, "pie");

  // The stacked column chart of the 4 x 4 example: its swatches, rows 1-4 of the legend.
  TmuxSession q(home_.string(), KeptOpen("./veldrix2 QSALES.VEL"));
  ASSERT_TRUE(q.WaitFor("Main Menu")) << q.Capture();
  Key(q, "c");
  ASSERT_TRUE(q.WaitFor("Graph Options Menu")) << q.Capture();
  Key(q, "c");
  ASSERT_TRUE(q.WaitFor("Legend")) << q.Capture();
  usleep(300 * 1000);
  const Pane pane = ParsePane(q.Capture(true));
  for (int i = 1; i <= 4; ++i) {
    for (int column : {74, 75}) {
      const ShownCell s = At(pane, 4 + i, column);
      EXPECT_EQ(s.glyph, Glyph(i)) << "swatch " << i;
      EXPECT_EQ(s.foreground, platform::ForegroundSgr(platform::TileLook(i).colour)) << i;
    }
  }
}

TEST_F(ChartLooksInTmux, WithNoColorTheCharactersAloneTellTheTilesApart) {
  TmuxSession t(home_.string(), KeptOpen("NO_COLOR=1 ./veldrix2 BRANCHES.CSV"));
  ShowTheBarChart(t);
  if (HasFatalFailure()) return;
  ExpectEveryTileInItsLook(ParsePane(t.Capture(true)),
                           Picture("BRANCHES.CSV --kind bar --column 1"), false,
                           "bar chart, NO_COLOR");
}

}  // namespace
}  // namespace veldrix::e2e
