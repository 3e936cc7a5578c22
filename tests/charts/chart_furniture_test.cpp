// Frames, legends, titles, the bar charts' value scale and the line chart's labels.
#include "charts/chart_furniture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "chart_picture.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::CellText;

// Checks the drawing helpers shared by the charts by running each on a blank in-memory screen and
// reading the picture back, as single pixels, as crops or as text matched against the chart font.
// The fixture holds the pixel memory, a screen that draws into it and a table. Filling the memory
// with zeros is what separates one picture from the next inside a test. The bar scale is computed
// without a screen; later tests pass its result on to the functions that draw labels and baseline.
class FurnitureTest : public ::testing::Test {
 protected:
  // Must stay above screen, which is built from it: members are initialised in the order of
  // declaration.
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;

  void MakeTable(int rows, int columns, const std::string& title) {
    testing::TableBuilder(rows, columns).Title(title).RowLabels("Row label ").Into(table);
  }
  // The text of a whole row, trailing blanks removed.
  std::string Row(int row) {
    // Leading blanks stay in the result, so comparing a row also checks the column where its text
    // starts.
    std::string text = CellText(screen, row, 1, 80);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

TEST_F(FurnitureTest, FramesAreTwoBoxes) {
  ChartFrame(screen, true);
  for (auto [x, y] : {std::pair{0, 2}, {639, 2}, {0, 199}, {639, 199}, {5, 4}, {634, 197}}) {
    EXPECT_TRUE(screen.Pixel(x, y)) << x << ", " << y;
  }
  EXPECT_FALSE(screen.Pixel(0, 1));
  EXPECT_FALSE(screen.Pixel(3, 3));
  // Without this the wide frame would still be there, and the checks for blank pixels to the right
  // of the narrow one would fail.
  memory.fill(0);
  ChartFrame(screen, false);
  for (auto [x, y] : {std::pair{494, 2}, {494, 199}, {490, 4}, {490, 197}}) {
    EXPECT_TRUE(screen.Pixel(x, y)) << x << ", " << y;
  }
  EXPECT_FALSE(screen.Pixel(495, 2));
  EXPECT_FALSE(screen.Pixel(634, 4));
}

TEST_F(FurnitureTest, LegendBoxGrowsWithItsEntries) {
  LegendBox(screen, 34, 3);
  // Outer (490,34)-(623,71), inner (495,36)-(618,69).
  EXPECT_EQ(testing::Crop(screen, 489, 33, 497, 38),
            ".........\n"
            ".########\n"
            ".#.......\n"
            ".#....###\n"
            ".#....#..\n"
            ".#....#..\n");
  EXPECT_TRUE(screen.Pixel(623, 71));
  EXPECT_TRUE(screen.Pixel(618, 69));
  EXPECT_FALSE(screen.Pixel(623, 72));
}

TEST_F(FurnitureTest, LegendLinesAndTitle) {
  struct Case {
    int rows;
    bool fixed;
    int first_row;
  };
  const Case cases[] = {{3, false, 6},  {6, false, 2},  {9, false, 2},
                        {10, false, 1}, {12, false, 1}, {12, true, 6}};
  std::array<char, 13> letters{};
  for (int i = 1; i <= 12; ++i) letters[i] = static_cast<char>('a' + i - 1);
  for (const Case& c : cases) {
    memory.fill(0);
    MakeTable(c.rows, 2, "Sales");
    table.ActiveTable.Cell(1, 0) = "A label longer than eleven";
    DrawLegendEntries(screen, table, TableTitle(table), letters, c.fixed);
    SCOPED_TRACE(::testing::Message() << c.rows << " rows, fixed " << c.fixed);
    if (c.first_row > 1) {
      EXPECT_EQ(CellText(screen, c.first_row - 1, 64, 3), "   ");
    }
    EXPECT_EQ(CellText(screen, c.first_row, 64, 17), "a) A label lon   ");
    const int last = c.first_row + c.rows - 1;
    EXPECT_EQ(CellText(screen, last, 64, 3), std::string(1, letters[c.rows]) + ") ");
  }
  // Title: 40 - L div 2 under the wide layout (3 rows, 2 columns), else 33 - L div 2.
  memory.fill(0);
  MakeTable(3, 2, "Sales");
  DrawLegendEntries(screen, table, TableTitle(table), letters, true);
  EXPECT_EQ(Row(2), std::string(37, ' ') + "Sales");
  memory.fill(0);
  MakeTable(7, 2, "Sales");
  DrawLegendEntries(screen, table, TableTitle(table), letters, true);
  EXPECT_EQ(Row(2).substr(0, 35), std::string(30, ' ') + "Sales");
}

TEST_F(FurnitureTest, ChartTitleRoundsHalfColumnsToEven) {
  struct Case {
    std::string title;
    int centre;
    int column;
  };
  // 39 - 5/2 = 36.5 -> 36; 39 - 3/2 = 37.5 -> 38; 33 - 4/2 = 31.
  const Case cases[] = {{"Sales", 39, 36}, {"Q3x", 39, 38}, {"Q3xy", 33, 31}};
  for (const Case& c : cases) {
    memory.fill(0);
    MakeTable(2, 2, c.title);
    ChartTitle(screen, c.title, c.centre);
    EXPECT_EQ(Row(2), std::string(c.column - 1, ' ') + c.title) << c.title;
  }
}

TEST(BarScale, UnitTopBottomAndBaseline) {
  struct Case {
    int32_t largest, smallest;
    int64_t unit, top, bottom;
    int baseline;
  };
  // Both ends are rounded to the nearest multiple of one shared unit: 1234 with unit 10 becomes
  // 1230, 31623 with unit 1000 becomes 32000. In the fourth case -1000 brings the unit to 10, so
  // the largest value, 4, rounds to a top of 0 and the baseline rises to 24, the upper end of the
  // axis.
  const Case cases[] = {
      {125, 0, 1, 125, 0, 171},     {1234, 0, 10, 1230, 0, 171},  {31623, 0, 1000, 32000, 0, 171},
      {4, -1000, 10, 0, -1000, 24}, {150, -50, 1, 150, -50, 134},  // 171 - 0.25 * 147 = 134.25
      {40, 0, 1, 40, 0, 171},
  };
  for (const Case& c : cases) {
    const BarScaleValues s = BarScale(c.largest, c.smallest);
    SCOPED_TRACE(::testing::Message() << c.largest << ", " << c.smallest);
    EXPECT_EQ(s.unit, c.unit);
    EXPECT_EQ(s.top, c.top);
    EXPECT_EQ(s.bottom, c.bottom);
    EXPECT_EQ(s.range, c.top - c.bottom);
    EXPECT_EQ(s.baseline, c.baseline);
    // Holds for the top of 0 in the fourth case too: the flag is not the same as an empty positive
    // side.
    EXPECT_FALSE(s.all_zero);
  }
}

TEST(BarScale, AllZeroAndExtremeValuesStillGiveAUsableScale) {
  const BarScaleValues zero = BarScale(0, 0);
  EXPECT_TRUE(zero.all_zero);
  EXPECT_EQ(zero.top, 0);
  // Top and bottom are both 0 here, but the range is 1, so a value can still be divided by it.
  EXPECT_EQ(zero.range, 1);
  EXPECT_EQ(zero.baseline, 171);
  const BarScaleValues huge =
      BarScale(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(huge.unit, 10000000);
  // 2147483647 is 214.7 units of 10000000, which rounds to 215 units.
  EXPECT_EQ(huge.top, 2150000000LL);  // past the 32-bit limit, kept exact
  EXPECT_EQ(huge.bottom, -2150000000LL);
  EXPECT_EQ(huge.baseline, 98);  // 171 - 73.5, halves to even
}

TEST_F(FurnitureTest, ScaleWithANegativeBottomShowsZeroAndOneHalfWayLabel) {
  const BarScaleValues s = BarScale(150, -50);
  DrawValueAxisLine(screen);
  DrawValueAxisTicks(screen);
  DrawZeroLabelAndBaseline(screen, s, 624);
  DrawScaleLabels(screen, s);
  // The label's row follows from the baseline at pixel row 134: (134 - 1) div 8 + 1 = 17.
  EXPECT_EQ(CellText(screen, 17, 5, 1), "0");
  EXPECT_TRUE(screen.Pixel(45, 134));
  EXPECT_TRUE(screen.Pixel(624, 134));
  EXPECT_FALSE(screen.Pixel(625, 134));
  // The label is half of the top, 150, and stands midway between the zero row 17 and the top row
  // 4.
  EXPECT_EQ(CellText(screen, 10, 1, 6), "  75 _");  // 10.5 rounds to the even 10
  EXPECT_EQ(CellText(screen, 19, 1, 6), "      ") << "no quarter labels";
  EXPECT_EQ(CellText(screen, 22, 1, 5), "  -50");
  EXPECT_EQ(CellText(screen, 4, 1, 5), "  150");
  // ASSERT ends the test at the first gap, where EXPECT could report up to 148 missing pixels.
  for (int y = 24; y <= 171; ++y) ASSERT_TRUE(screen.Pixel(48, y)) << y;
  EXPECT_TRUE(screen.Pixel(45, 24));
  EXPECT_TRUE(screen.Pixel(45, 171));
}

TEST_F(FurnitureTest, ScaleFromZeroShowsQuarterLabels) {
  const BarScaleValues s = BarScale(40, 0);
  DrawZeroLabelAndBaseline(screen, s, 624);
  DrawScaleLabels(screen, s);
  // The four labels are an eighth, a quarter, a half and three quarters of the top, so 40 gives 5,
  // 10, 20 and 30.
  EXPECT_EQ(CellText(screen, 19, 1, 6), "   5 _");
  EXPECT_EQ(CellText(screen, 16, 1, 6), "  10 _");
  EXPECT_EQ(CellText(screen, 12, 1, 6), "  20 _");
  EXPECT_EQ(CellText(screen, 8, 1, 6), "  30 _");
  EXPECT_EQ(CellText(screen, 22, 1, 5), "   0 ");
  EXPECT_EQ(CellText(screen, 4, 1, 4), "  40");
  EXPECT_EQ(CellText(screen, 21, 5, 1), " ") << "no zero label above a bottom of 0";
  // A scale label rounds towards minus infinity: a top of 125 gives 15 (15.625) and 31.
  memory.fill(0);
  DrawScaleLabels(screen, BarScale(125, 0));
  EXPECT_EQ(CellText(screen, 19, 1, 5), "  15 ");
  EXPECT_EQ(CellText(screen, 16, 1, 5), "  31 ");
  // A zero row of 8 or less keeps the quarter labels: bottom -1000, top 0.
  memory.fill(0);
  const BarScaleValues low = BarScale(4, -1000);
  DrawZeroLabelAndBaseline(screen, low, 624);
  DrawScaleLabels(screen, low);
  EXPECT_EQ(CellText(screen, 3, 5, 1), "0");  // (24 - 1) div 8 + 1
  EXPECT_EQ(CellText(screen, 19, 1, 6), "   0 _");
  EXPECT_EQ(CellText(screen, 22, 1, 6), " -1000");
}

TEST_F(FurnitureTest, ScaleLabelColumns) {
  struct Case {
    int64_t v;
    std::string row;  // columns 1..6
  };
  // Texts of one or two characters, the minus sign included, end in column 4; those of three or
  // four end in column 5. So -5 ends like 10, and -99 like 250.
  const Case cases[] = {{9, "   9  "},  {10, "  10  "},  {5, "   5  "},    {250, "  250 "},
                        {-5, "  -5  "}, {-99, "  -99 "}, {-100, " -100 "}, {-250, " -250 "}};
  for (const Case& c : cases) {
    memory.fill(0);
    PrintScaleLabel(screen, 7, c.v);
    EXPECT_EQ(CellText(screen, 7, 1, 6), c.row) << c.v;
  }
}

TEST_F(FurnitureTest, LineAxisLabelsSwitchToScientificAboveSixDigits) {
  LineAxisLabels(screen, 1000000);
  // The largest value decides for the whole axis: 250000 has only six digits but is scientific
  // here because the top is 1000000.
  EXPECT_EQ(CellText(screen, 18, 1, 10), "  2.5E+05-");
  EXPECT_EQ(CellText(screen, 3, 1, 10), "  1.0E+06-");
  memory.fill(0);
  LineAxisLabels(screen, 999999);
  EXPECT_EQ(CellText(screen, 18, 1, 10), "  250000 -");  // 249999.75 rounded
  EXPECT_EQ(CellText(screen, 13, 1, 10), "  500000 -");  // 499999.5, halfway, away from zero
  EXPECT_EQ(CellText(screen, 3, 1, 10), "  999999 -");
  memory.fill(0);
  LineAxisLabels(screen, 100);
  EXPECT_EQ(CellText(screen, 18, 1, 10), "      25 -");
  EXPECT_EQ(CellText(screen, 8, 1, 10), "      75 -");
}

}  // namespace
}  // namespace veldrix::charts
