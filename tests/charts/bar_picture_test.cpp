// The bar chart's picture: bar positions and heights, labels, the degenerate scales.
#include "charts/bar_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_picture.h"
#include "charts/chart_furniture.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::CellText;

// Set pixels of one pixel row between x1 and x2.
std::vector<int> SetPixelsOnRow(const ChartScreen& screen, int y, int x1, int x2) {
  std::vector<int> xs;
  for (int x = x1; x <= x2; ++x) {
    if (screen.Pixel(x, y)) xs.push_back(x);
  }
  return xs;
}

class BarChartTest : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;
  TileSet outlines{};  // no tile bits: the bars stay outlines
  TileSet tiles = ChartTiles();

  // One data column, a bar per value, labelled in order.
  void Bars(const std::vector<int32_t>& values, const std::vector<std::string>& labels = {}) {
    const int n = static_cast<int>(values.size());
    table.ReplaceTable(n, 1);
    table.ActiveTable.Cell(0, 0) = "Sales";
    table.ActiveTable.Cell(0, 1) = "Units";
    for (int k = 1; k <= n; ++k) {
      const std::string label = labels.empty() ? "Row " + std::to_string(k) : labels[k - 1];
      table.ActiveTable.Cell(k, 0) = label;
      table.ActiveTable.Cell(k, 1) = std::to_string(values[k - 1]);
    }
  }
  void Draw(const TileSet& with) {
    memory.fill(0);
    DrawBarChartImage(screen, table, TableTitle(table), 1, with);
  }
};

TEST_F(BarChartTest, FourBarsOfTenToForty) {
  Bars({10, 20, 30, 40}, {"North", "South", "East", "West"});
  Draw(outlines);
  // Left and right edges of the four bars, 144 pixels apart.
  EXPECT_EQ(SetPixelsOnRow(screen, 160, 49, 639),
            (std::vector<int>{62, 177, 206, 321, 350, 465, 494, 609, 634, 639}))
      << "bar edges, then the frame";
  // The 40 bar reaches the top of the plot area, pixel row 24; the 10 bar a quarter of it.
  EXPECT_TRUE(screen.Pixel(550, 24));
  EXPECT_FALSE(screen.Pixel(550, 23));
  EXPECT_TRUE(screen.Pixel(100, 134));  // 171 - 36.75
  EXPECT_FALSE(screen.Pixel(100, 133));
  EXPECT_EQ(CellText(screen, 4, 2, 3), " 40") << "top 40, unit 1";
  // Labels on row 23 centred under their bars, the column label on row 24.
  EXPECT_EQ(CellText(screen, 23, 13, 5), "North");
  EXPECT_EQ(CellText(screen, 23, 31, 5), "South");
  EXPECT_EQ(CellText(screen, 24, 36, 5), "Units");
  EXPECT_EQ(CellText(screen, 2, 36, 5), "Sales");

  // With tiles each bar is filled with its own pattern, anchored to the screen.
  Draw(tiles);
  for (int k = 1; k <= 4; ++k) {
    const int x = 62 + 144 * (k - 1) + 40;
    for (int y = 150; y < 158; ++y) {
      for (int dx = 0; dx < 8; ++dx) {
        const int px = x + dx;
        EXPECT_EQ(screen.Pixel(px, y), ((tiles[k][y % 8] >> (7 - px % 8)) & 1) != 0)
            << "bar " << k << " at " << px << ", " << y;
      }
    }
  }
}

TEST_F(BarChartTest, LabelsAreCutForSixBarsOrMore) {
  struct Case {
    int rows;
    int column;  // where the first label starts
    std::string shown;
  };
  const Case cases[] = {
      {5, 9, "Abcdefghij"},  // fewer than six bars: whole labels
      {6, 7, "Abcdef"},      // (48 div 6) - 2 = 6 characters
      {12, 4, "Abcd"},       // (48 div 12) - 2 = 2, but never fewer than 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Bars(std::vector<int32_t>(static_cast<size_t>(c.rows), 5),
         std::vector<std::string>(static_cast<size_t>(c.rows), "Abcdefghij"));
    Draw(outlines);
    EXPECT_EQ(CellText(screen, 23, c.column, static_cast<int>(c.shown.size()) + 1), c.shown + " ");
  }
  // Trailing blanks do not move a label.
  Bars({5, 5}, {"Ab  ", "Cd"});
  Draw(outlines);
  EXPECT_EQ(CellText(screen, 23, 23, 2), "Ab");
  EXPECT_EQ(CellText(screen, 23, 59, 2), "Cd");
}

TEST_F(BarChartTest, EveryValueZeroDrawsAnEmptyPlotArea) {
  Bars({0, 0, 0});
  Draw(tiles);
  for (int y = 25; y < 171; ++y) {
    EXPECT_TRUE(SetPixelsOnRow(screen, y, 49, 623).empty()) << "row " << y;
  }
  EXPECT_EQ(SetPixelsOnRow(screen, 171, 45, 624).size(), 580u) << "the baseline";
  EXPECT_EQ(CellText(screen, 4, 2, 2), " 0");
  EXPECT_EQ(CellText(screen, 22, 3, 2), " 0");
}

TEST_F(BarChartTest, NoValueAboveZeroHangsTheBarsFromTheTop) {
  Bars({-10, -20});
  Draw(outlines);
  // Top 0, bottom -20: the baseline on row 24 and the -20 bar down to the bottom of the area.
  EXPECT_EQ(SetPixelsOnRow(screen, 24, 49, 623).size(), 575u);
  EXPECT_TRUE(screen.Pixel(400, 171));
  EXPECT_FALSE(screen.Pixel(400, 172));
  EXPECT_TRUE(screen.Pixel(150, 98));  // -10: half way down, 24 + 73.5 rounded to even
  EXPECT_FALSE(screen.Pixel(150, 99));
  EXPECT_EQ(CellText(screen, 3, 5, 1), "0");
  EXPECT_EQ(CellText(screen, 22, 3, 3), "-20");
}

TEST(BarsOf, RoundsAndStopsAtAnEmptyLabel) {
  table::TableState table;
  testing::TableBuilder(5, 2).Title("Sales").ColumnLabels("Col ").RowLabels("Row ").Into(table);
  const char* values[] = {"", "2.5", "3.5", "many", "-2.5", "7"};
  for (int i = 1; i <= 5; ++i) table.ActiveTable.Cell(i, 2) = values[i];
  const BarList five = BarsOf(table, 2);
  EXPECT_EQ(five.BarCount, 5);
  EXPECT_EQ(five.ChartValueList[1], 2);
  EXPECT_EQ(five.ChartValueList[2], 4);
  EXPECT_EQ(five.ChartValueList[3], 0);
  EXPECT_EQ(five.ChartValueList[4], -2);
  EXPECT_EQ(five.ChartLabelList[5], "Row 5");

  table.ActiveTable.Cell(3, 0) = "";
  EXPECT_EQ(BarsOf(table, 2).BarCount, 2) << "rows after an empty label are left out";
  table.ActiveTable.Cell(1, 0) = "";
  EXPECT_EQ(BarsOf(table, 2).BarCount, 0);

  testing::TableBuilder(3, 1).RowLabels("Row ").Into(table);
  table.ActiveTable.Cell(1, 1) = "1e12";
  const BarList three = BarsOf(table, 1);
  EXPECT_EQ(three.BarCount, 3);
  EXPECT_EQ(three.ChartValueList[1], 2147483647) << "too large for 32 bits: the largest";
}

}  // namespace
}  // namespace veldrix::charts
