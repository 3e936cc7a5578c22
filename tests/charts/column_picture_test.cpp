// The stacked column chart's picture: slots, stacking, legend, comparison list and its headings.
#include "charts/column_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_picture.h"
#include "charts/chart_furniture.h"
#include "charts/number_format.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::CellText;

class ColumnChartTest : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;
  TileSet outlines{};
  TileSet tiles = ChartTiles();

  // rows x columns, every value `value` unless set after.
  void MakeTable(int rows, int columns, const std::string& value) {
    testing::TableBuilder(rows, columns)
        .Title("Totals")
        .ColumnLabels("Col ")
        .RowLabels("Row ")
        .Values(value)
        .Into(table);
  }
  void Draw(const TileSet& with) {
    memory.fill(0);
    DrawColumnChartImage(screen, table, TableTitle(table), with);
  }
  std::vector<int> SetPixelsOnRow(int y, int x1, int x2) {
    std::vector<int> xs;
    for (int x = x1; x <= x2; ++x) {
      if (screen.Pixel(x, y)) xs.push_back(x);
    }
    return xs;
  }
};

TEST_F(ColumnChartTest, SlotWidthsForOneToTwelveColumns) {
  const int slots[] = {0, 432, 216, 144, 108, 81, 72, 54, 54, 45, 36, 36, 36};
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ColumnSlots(n).slot, static_cast<float>(slots[n]));
    // On the screen: the edges of the n columns, each slot further on.
    MakeTable(1, n, "10");
    Draw(outlines);
    const std::vector<int> edges = SetPixelsOnRow(100, 49, 489);
    ASSERT_EQ(edges.size(), static_cast<size_t>(2 * n));
    const double gap = 0.2 * slots[n];
    EXPECT_EQ(edges[0], static_cast<int>(RoundHalfEven(gap / 2 + 48)));
    for (int j = 0; j < n; ++j) {
      EXPECT_EQ(edges[2 * j], edges[0] + j * slots[n]);
      EXPECT_NEAR(edges[2 * j + 1] - edges[2 * j], slots[n] - gap, 0.5);
    }
    // The last column may pass the baseline's end (464) by a few pixels, never the legend.
    EXPECT_LT(edges.back(), 480);
  }
}

TEST_F(ColumnChartTest, PositiveSegmentsStackUpAndNegativeOnesDown) {
  MakeTable(4, 1, "0");
  const char* values[] = {"", "20", "-10", "30", "-5"};
  for (int i = 1; i <= 4; ++i) table.ActiveTable.Cell(i, 1) = values[i];
  Draw(outlines);
  // Scale: top 50, bottom -15, range 65, baseline 137. Heights 45, -23, 67, -12 (rounded
  // down), in row order: 20 on the baseline, 30 on top of it; -10 below, -5 below that.
  std::vector<int> edges;
  for (int y = 20; y <= 180; ++y) {
    if (screen.Pixel(264, y)) edges.push_back(y);
  }
  EXPECT_EQ(edges, (std::vector<int>{25, 92, 137, 160, 172}));
  EXPECT_EQ(CellText(screen, 18, 5, 1), "0") << "zero row (137 - 1) div 8 + 1";
}

TEST_F(ColumnChartTest, ComparisonAgainstTheTop) {
  MakeTable(2, 3, "25");
  table.ActiveTable.Cell(1, 2) = "60";
  table.ActiveTable.Cell(2, 2) = "40";
  table.ActiveTable.Cell(1, 3) = "-30";
  table.ActiveTable.Cell(2, 3) = "130";
  Draw(tiles);
  // The largest positive sum is 130 (unit 1, top 130); the column sums are 50, 100 and 100.
  EXPECT_EQ(CellText(screen, 4, 2, 4), " 130");
  EXPECT_EQ(CellText(screen, 16, 64, 14), "Col 1   =  38%");
  EXPECT_EQ(CellText(screen, 17, 64, 14), "Col 2   =  77%");
  EXPECT_EQ(CellText(screen, 18, 64, 14), "Col 3   =  77%") << "positives and negatives alike";
  EXPECT_EQ(CellText(screen, 14, 66, 10), "Comparison");
  EXPECT_EQ(CellText(screen, 4, 67, 6), "Legend");
  // Legend lines with their swatches, filled with the rows' tiles.
  EXPECT_EQ(CellText(screen, 6, 64, 5), "Row 1");
  EXPECT_EQ(CellText(screen, 7, 64, 5), "Row 2");
  EXPECT_TRUE(screen.Pixel(588, 40) && screen.Pixel(610, 46));
  EXPECT_EQ(screen.Pixel(600, 43), ((tiles[1][43 % 8] >> (7 - 600 % 8)) & 1) != 0);
  EXPECT_TRUE(screen.Pixel(588, 48) && screen.Pixel(610, 54));
  // Wide layout: the title centred on 39, the wide frame.
  EXPECT_EQ(CellText(screen, 2, 36, 6), "Totals");
  EXPECT_TRUE(screen.Pixel(639, 100));

  MakeTable(2, 2, "50");
  table.ActiveTable.Cell(1, 2) = "100";
  table.ActiveTable.Cell(2, 2) = "0";
  table.ActiveTable.Cell(2, 1) = "0";
  Draw(tiles);
  EXPECT_EQ(CellText(screen, 16, 72, 6), "=  50%");
  EXPECT_EQ(CellText(screen, 17, 72, 6), "= 100%");
}

TEST_F(ColumnChartTest, TopOfZeroShowsNoShares) {
  for (const char* value : {"-4", "0"}) {
    SCOPED_TRACE(value);
    MakeTable(3, 2, value);
    Draw(tiles);
    EXPECT_EQ(CellText(screen, 16, 72, 6), "=   -%");
    EXPECT_EQ(CellText(screen, 17, 72, 6), "=   -%");
    EXPECT_EQ(CellText(screen, 4, 2, 2), " 0");
  }
  // All negative: the columns hang from the baseline at the top of the plot area.
  MakeTable(3, 2, "-4");
  Draw(outlines);
  EXPECT_EQ(SetPixelsOnRow(24, 49, 463).size(), 415u);
  EXPECT_TRUE(screen.Pixel(100, 171)) << "-12 in all: down to the bottom";
}

TEST_F(ColumnChartTest, TwelveByTwelveUsesEveryTextRow) {
  MakeTable(12, 12, "3");
  Draw(tiles);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(CellText(screen, i, 64, 7), "Row " + std::to_string(i) + (i < 10 ? "  " : " "));
    EXPECT_TRUE(screen.Pixel(588, 8 * i - 7) && screen.Pixel(610, 8 * i - 1)) << "swatch " << i;
  }
  for (int j = 1; j <= 12; ++j) {
    EXPECT_EQ(CellText(screen, j + 12, 64, 14),
              "Col " + std::to_string(j) + (j < 10 ? "   " : "  ") + "= 100%");
  }
  // Column labels cut to (48 div 12) - 2 = 2 characters.
  EXPECT_EQ(CellText(screen, 23, 7, 3), "Co ");
  // Narrow frame, title centred on 33.
  EXPECT_TRUE(screen.Pixel(494, 100));
  EXPECT_FALSE(screen.Pixel(639, 100));
  EXPECT_EQ(CellText(screen, 2, 30, 6), "Totals");
}

TEST_F(ColumnChartTest, HeadingsByTableSize) {
  struct Case {
    int rows;
    int columns;
    int legend_row;      // 0: none
    int comparison_row;  // 0: none
  };
  const Case cases[] = {{5, 5, 4, 14}, {6, 5, 1, 14},  {11, 6, 1, 0}, {10, 11, 1, 13},
                        {3, 6, 4, 13}, {12, 3, 0, 14}, {3, 12, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
    MakeTable(c.rows, c.columns, "1");
    Draw(tiles);
    for (int row : {1, 4}) {
      EXPECT_EQ(CellText(screen, row, 67, 6) == "Legend", row == c.legend_row);
    }
    for (int row : {13, 14}) {
      EXPECT_EQ(CellText(screen, row, 66, 10) == "Comparison", row == c.comparison_row);
    }
  }
}

}  // namespace
}  // namespace veldrix::charts
