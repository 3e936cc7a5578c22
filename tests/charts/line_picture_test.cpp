// The line chart's picture: marker rows and columns, lines in the plot view, labels, and tables
// without a value to scale.
#include "charts/line_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart_picture.h"
#include "charts/chart_furniture.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::CellText;

class LineChartTest : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;
  void MakeTable(int rows, int columns, const std::function<std::string(int, int)>& value) {
    testing::TableBuilder(rows, columns)
        .Title("Growth")
        .ColumnLabels(
            [](int j) { return std::string(1, static_cast<char>('A' + j - 1)) + "z-label"; })
        .RowLabels("Row ")
        .Values(value)
        .Active()
        .Statistics()
        .Into(table);
  }
  void Draw() {
    memory.fill(0);
    DrawLineChartImage(screen, table, TableTitle(table));
  }
  bool AnyPixel(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (screen.Pixel(x, y)) return true;
      }
    }
    return false;
  }
};

TEST_F(LineChartTest, MarkerRowsFollowTheValueAxis) {
  struct Case {
    double value;
    double scale;
    int row;
  };
  const Case cases[] = {
      {100, 0.2, 3},  {50, 0.2, 13}, {0, 0.2, 23}, {2, 10, 3}, {2.2, 10, 1},  // 22: the top row
      {2.4, 10, 1},    // 24 would be above row 1: kept on row 1
      {1e300, 10, 1},  // far above
      {0.25, 10, 21},  // 2.5 rounds to the even 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineMarkerRow(c.value, c.scale), c.row) << c.value << " x " << c.scale;
  }
}

TEST_F(LineChartTest, OneColumnHasMarkersAndNoLines) {
  const char* values[] = {"", "100", "50", "0"};
  MakeTable(3, 1, [&](int i, int) { return values[i]; });
  table.ActiveTable.Cell(0, 1) = std::string(50, 'L');
  Draw();
  EXPECT_EQ(CellText(screen, 3, 13, 1), "*");
  EXPECT_EQ(CellText(screen, 13, 13, 1), "\x04");
  EXPECT_EQ(CellText(screen, 23, 13, 1), "+");
  EXPECT_EQ(CellText(screen, 24, 11, 47), std::string(46, 'L') + " ") << "46 characters";
  // Nothing else in the plot view but the points under the markers.
  EXPECT_FALSE(AnyPixel(81, 20, 479, 178) && AnyPixel(112, 20, 479, 178));
  // Frame and legend: markers with the first 11 characters of the labels from row 6.
  EXPECT_EQ(CellText(screen, 6, 64, 8), "*) Row 1");
  EXPECT_EQ(CellText(screen, 8, 64, 8), "+) Row 3");
  EXPECT_EQ(CellText(screen, 4, 67, 6), "Legend");
  EXPECT_EQ(CellText(screen, 3, 2, 7), "    100");
  EXPECT_EQ(CellText(screen, 13, 2, 7), "     50");
  EXPECT_EQ(CellText(screen, 23, 8, 1), "0");
  EXPECT_TRUE(screen.Pixel(73, 179) && screen.Pixel(479, 179) && screen.Pixel(80, 19));
}

TEST_F(LineChartTest, TwelveColumnsFourApart) {
  MakeTable(2, 12, [](int i, int) { return i == 1 ? "50" : "100"; });
  Draw();
  for (int j = 1; j <= 12; ++j) {
    SCOPED_TRACE(j);
    const int left = 4 * (j - 1);
    EXPECT_EQ(CellText(screen, 13, left + 13, 1), "*");
    EXPECT_EQ(CellText(screen, 3, left + 13, 1), "\x04");
    EXPECT_NE(CellText(screen, 13, left + 14, 1), "*");
    EXPECT_EQ(CellText(screen, 24, left + 11, 3),
              std::string(1, static_cast<char>('A' + j - 1)) + "z ");
  }
  // Between two markers the line of row 1 runs along pixel row 100 alone.
  EXPECT_TRUE(screen.Pixel(110, 100));
  EXPECT_TRUE(screen.Pixel(440, 100));
  EXPECT_FALSE(AnyPixel(104, 96, 127, 99));
  EXPECT_FALSE(AnyPixel(104, 101, 127, 103));
}

TEST_F(LineChartTest, LinesAreCutAtTheTopOfTheView) {
  // Largest 2.4, MaxCellValue 2: the line of the second column leaves the view at the top.
  MakeTable(1, 2, [](int, int j) { return j == 1 ? "0" : "2.4"; });
  Draw();
  EXPECT_EQ(table.TableStatistics.MaxCellValue, 2);
  EXPECT_FALSE(AnyPixel(81, 16, 479, 19)) << "nothing above the view";
  EXPECT_TRUE(AnyPixel(200, 20, 300, 22)) << "the line reaches the top edge";
  EXPECT_EQ(CellText(screen, 1, 37, 1), "*") << "the marker kept on row 1";
}

TEST_F(LineChartTest, NoValueToScaleDrawsEverythingOnTheBottomEdge) {
  MakeTable(2, 3, [](int i, int) { return i == 1 ? "0.4" : "0"; });
  ASSERT_EQ(table.TableStatistics.MaxCellValue, 0);
  Draw();
  EXPECT_FALSE(AnyPixel(81, 20, 479, 175));
  EXPECT_TRUE(screen.Pixel(250, 180)) << "the lines lie on the bottom edge";
  EXPECT_EQ(CellText(screen, 23, 13, 1), "\x04") << "row 2's marker, written after row 1's";
  EXPECT_EQ(CellText(screen, 3, 2, 7), "      0");
}

}  // namespace
}  // namespace veldrix::charts
