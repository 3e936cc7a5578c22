// Whole charts of representative tables against golden pictures (tests/golden/chart_*.txt,
// written with VELDRIX_UPDATE_GOLDEN=1): a row of '#' (colour 1) and '.' (colour 0) for each of
// the 200 pixel rows, so that a diff shows where two pictures part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart_picture.h"
#include "charts/bar_picture.h"
#include "charts/chart_furniture.h"
#include "charts/column_picture.h"
#include "charts/line_picture.h"
#include "charts/pie_picture.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

// The screen against the golden picture; on a difference, where it starts and a crop around it.
::testing::AssertionResult MatchesGoldenImage(const std::string& name, const ChartScreen& screen) {
  // The crop's corners are inclusive, and each row ends in a line break, so the text is 200 rows
  // of 641 characters, 128200 in all.
  const std::string actual = testing::Crop(screen, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  const char* update = std::getenv("VELDRIX_UPDATE_GOLDEN");
  // Only the exact value "1" takes this way out; with any other value the picture is compared
  // below.
  if (update != nullptr && std::string(update) == "1") return testing::MatchesGolden(name, actual);
  // Binary mode keeps line breaks as they are stored, since the comparison works on exact bytes
  // and sizes.
  std::ifstream in(std::string(VELDRIX_GOLDEN_DIR) + "/" + name, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden picture " << name;
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return ::testing::AssertionSuccess();
  // The loop below indexes both texts with the same offset, so unequal lengths have to end here.
  if (expected.str().size() != actual.size()) {
    return ::testing::AssertionFailure() << name << " is not 200 rows of 640 pixels";
  }
  int differing = 0;
  size_t first = 0;
  for (size_t at = 0; at < actual.size(); ++at) {
    if (actual[at] == expected.str()[at]) continue;
    // The count is tested before it goes up, so only the first difference sets the offset.
    if (differing++ == 0) first = at;
  }
  // The line break makes a row one character longer than the screen is wide. Offset 1300 gives
  // 1300 % 641 = 18 and 1300 / 641 = 2, the pixel (18, 2).
  const int first_x = static_cast<int>(first % (kScreenWidth + 1));
  const int first_y = static_cast<int>(first / (kScreenWidth + 1));
  // The crop is at most 41 by 13 pixels, clamped to the screen: a first difference at (5, 2) shows
  // columns 0 to 40 and rows 0 to 12.
  const int x = std::max(0, first_x - 20);
  const int y = std::max(0, first_y - 6);
  return ::testing::AssertionFailure()
         << name << ": " << differing << " pixels differ, the first at (" << first_x << ", "
         << first_y << "); the screen around it:\n"
         << testing::Crop(screen, x, y, std::min(639, x + 40), std::min(199, y + 12));
}

class ChartImagesTest : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;
  TileSet tiles = ChartTiles();
  void MakeTable(const std::string& title, const std::vector<std::string>& column_labels,
                 const std::vector<std::vector<std::string>>& rows) {
    testing::TableBuilder(title, column_labels, rows).Active().Statistics().Into(table);
  }
  void RegionalSales() {
    MakeTable("Regional Sales", {"1995", "1996", "1997"},
              {{"North", "80", "120", "140"},
               {"South", "60", "95", "70"},
               {"East", "40", "-30", "-45"},
               {"West", "55", "60", "90"},
               {"Central", "90", "150", "110"}});
  }
};

TEST_F(ChartImagesTest, BarChart) {
  RegionalSales();
  DrawBarChartImage(screen, table, TableTitle(table), 2, tiles);
  EXPECT_TRUE(MatchesGoldenImage("chart_bar.txt", screen));
}

TEST_F(ChartImagesTest, ColumnChart) {
  RegionalSales();
  DrawColumnChartImage(screen, table, TableTitle(table), tiles);
  EXPECT_TRUE(MatchesGoldenImage("chart_column.txt", screen));
}

TEST_F(ChartImagesTest, LineChart) {
  MakeTable("Visitors per Season", {"Spring", "Summer", "Autumn", "Winter", "Spring", "Summer"},
            {{"Museum", "120", "180", "150", "90", "130", "200"},
             {"Gardens", "200", "340", "160", "20", "210", "360"},
             {"Castle", "60", "95", "70", "40", "65", "100"},
             {"Harbour", "0", "150", "100", "10", "20", "160"}});
  DrawLineChartImage(screen, table, TableTitle(table));
  EXPECT_TRUE(MatchesGoldenImage("chart_line.txt", screen));
}

TEST_F(ChartImagesTest, PieChartAndItsExplodedView) {
  MakeTable("Household Budget", {"Share"},
            {{"Rent", "35"}, {"Food", "20"}, {"Travel", "15"}, {"Savings", "25"}, {"Other", "5"}});
  DrawPieFrame(screen, table, TableTitle(table), 1);
  DrawPieWedges(screen, table, 1, PiePass::kPositive, tiles);
  EXPECT_TRUE(MatchesGoldenImage("chart_pie.txt", screen));
  memory.fill(0);
  DrawExplodedPieImage(screen, table, TableTitle(table), 1, 2, tiles);
  EXPECT_TRUE(MatchesGoldenImage("chart_pie_exploded.txt", screen));
}

TEST_F(ChartImagesTest, PieChartNegativeView) {
  MakeTable("Profit by Branch", {"Result"},
            {{"Leeds", "40"}, {"York", "-15"}, {"Hull", "30"}, {"Bath", "-10"}});
  DrawPieFrame(screen, table, TableTitle(table), 1);
  ASSERT_TRUE(DrawPieWedges(screen, table, 1, PiePass::kPositive, tiles));
  ClearForNegativeView(screen);
  DrawPieWedges(screen, table, 1, PiePass::kNegative, tiles);
  EXPECT_TRUE(MatchesGoldenImage("chart_pie_negative.txt", screen));
}

}  // namespace
}  // namespace veldrix::charts
