// The pie chart: wedge letters, the percentage list, the positive and negative views,
// the exploded view and the questions between the pies.
#include "charts/pie_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_picture.h"
#include "charts/pie_geometry.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::CellText;

class PieTest : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableState table;
  ChartState charts;

  void SetUp() override {
    h.machine.printer.status = 16;  // ready: "p" at a chart keeps a copy of it
  }
  // One column of values, or more columns of the same values.
  void MakeTable(const std::vector<std::string>& values, int columns = 1) {
    testing::TableBuilder(static_cast<int>(values.size()), columns)
        .Title("Shares")
        .ColumnLabels("Year ")
        .RowLabels("Part ")
        .Values([&](int i, int) { return values[static_cast<size_t>(i - 1)]; })
        .Active()
        .Into(table);
  }
  // Runs the pie; true when it returned by itself.
  bool Run(const std::string& keys) {
    h.Type(keys);
    return h.RunUntilKeysUsedUp([&] { PieRun(h.console, table, charts); });
  }
  // The chart printed at the n-th "p".
  ChartScreen Page(size_t n) {
    EXPECT_LT(n, h.machine.printer.pages.size());
    return ChartScreen(h.machine.printer.pages.at(n));
  }
  int Charts() const {
    int count = 0;
    for (bool to_graphics : h.machine.graphics.mode_switches) count += to_graphics ? 1 : 0;
    return count;
  }
};

TEST_F(PieTest, QuartersHalfAndTheirLetters) {
  MakeTable({"1", "1", "2"});
  ASSERT_TRUE(Run("\"p\" \"n\""));
  ASSERT_EQ(h.machine.printer.pages.size(), 1u);
  ChartScreen pie = Page(0);
  EXPECT_EQ(CellText(pie, 16, 67, 7), "a = 25%");
  EXPECT_EQ(CellText(pie, 17, 67, 7), "b = 25%");
  EXPECT_EQ(CellText(pie, 18, 67, 7), "c = 50%");
  // Letters at the middle of their wedges: a at 0.785 radians, b at 2.356, c at 4.712.
  EXPECT_EQ(CellText(pie, 10, 46, 1), "a");
  EXPECT_EQ(CellText(pie, 10, 24, 1), "b");
  EXPECT_EQ(CellText(pie, 20, 35, 1), "c") << "15 + 6 x 0.99999... rounds down to row 20";
  // Wedge ends: radius lines at angle 0 (right), pi/2 (up) and pi (left), none at 3 pi / 2.
  EXPECT_TRUE(pie.Pixel(400, 110));
  EXPECT_TRUE(pie.Pixel(279, 60));
  EXPECT_TRUE(pie.Pixel(160, 110));
  EXPECT_TRUE(pie.Pixel(279, 173)) << "bottom of the circle, 110 + 150 x 107 / 256";
  // Wedge a filled with tile 1 from the pixel right of the top of its letter's cell.
  const Tile tile = charts.TilePatterns[1];
  for (int x = 368; x < 376; ++x) {
    EXPECT_EQ(pie.Pixel(x, 73), ((tile[73 % 8] >> (7 - x % 8)) & 1) != 0) << x;
  }
  // The frame and legend of a small table.
  EXPECT_EQ(CellText(pie, 6, 64, 9), "a) Part 1");
  EXPECT_EQ(CellText(pie, 14, 67, 7), "Portion");
  EXPECT_EQ(CellText(pie, 3, 37, 6), "Year 1");
}

TEST_F(PieTest, NegativeValuesGetTheirOwnView) {
  MakeTable({"3", "-1"});
  ASSERT_TRUE(Run("\"p\" \"p\" Esc"));
  ASSERT_EQ(h.machine.printer.pages.size(), 2u);
  ChartScreen positive = Page(0);
  ChartScreen negative = Page(1);
  for (ChartScreen* view : {&positive, &negative}) {
    EXPECT_EQ(CellText(*view, 16, 67, 7), "a = 75%");
    EXPECT_EQ(CellText(*view, 17, 67, 7), "b =-25%");
    EXPECT_TRUE(view->Pixel(279, 150)) << "the radius line between a and b";
    EXPECT_TRUE(view->Pixel(400, 110)) << "the first radius line";
    EXPECT_EQ(CellText(*view, 6, 64, 9), "a) Part 1");
  }
  EXPECT_EQ(CellText(positive, 24, 32, 17), "Positive Portions");
  EXPECT_EQ(CellText(positive, 10, 24, 1), "a");
  EXPECT_TRUE(positive.Pixel(279, 47)) << "a's arc over the top";
  EXPECT_EQ(CellText(positive, 19, 46, 1), " ") << "no b";

  EXPECT_EQ(CellText(negative, 24, 32, 17), "Negative Portions");
  EXPECT_EQ(CellText(negative, 19, 46, 1), "b");
  EXPECT_EQ(CellText(negative, 10, 24, 1), " ") << "a blanked";
  EXPECT_FALSE(negative.Pixel(279, 47));
  EXPECT_TRUE(negative.Pixel(279, 173)) << "b's arc under the pie";
  EXPECT_EQ(h.machine.graphics.mode_switches, (std::vector<bool>{true, false}));
}

TEST_F(PieTest, SmallWedgesAreLetteredButNotFilled) {
  MakeTable({"95", "5"});
  ASSERT_TRUE(Run("\"p\" \"n\""));
  ChartScreen pie = Page(0);
  // b's middle direction is 0.157 radians below +x (half of 5 % of a turn): its letter goes on
  // row 15 - 6 sin(-0.157) = 15.9 and column 35.5 + 15 cos(0.157) = 50.3, its fill would start
  // just right of the cell's top, at (400, 113).
  EXPECT_EQ(CellText(pie, 15, 50, 1), "b");
  EXPECT_FALSE(pie.Pixel(400, 113));
  EXPECT_FALSE(pie.Pixel(401, 114));
}

TEST_F(PieTest, OneRowOneColumnIsShownOnceAndReturns) {
  MakeTable({"7"});
  ASSERT_TRUE(Run("\"p\""));
  EXPECT_EQ(Charts(), 1);
  EXPECT_EQ(CellText(Page(0), 16, 67, 7), "a =100%");
  EXPECT_FALSE(h.console.graphics_mode());
  EXPECT_EQ(testing::RowText(h.console, 12, 1, 80), std::string(80, ' ')) << "a cleared screen";
}

TEST_F(PieTest, OtherKeysShowTheSamePieAgainForOneColumn) {
  MakeTable({"1", "2"});
  charts.WedgeChoice = 2;
  ASSERT_TRUE(Run("\"x\" \"z\" \"x\" Esc"));
  EXPECT_EQ(Charts(), 2);
  EXPECT_EQ(charts.WedgeChoice, 1) << "another key resets the wedge";
}

TEST_F(PieTest, ColumnSelectionComesBackAfterEachPie) {
  MakeTable({"1", "2"}, 3);
  ASSERT_TRUE(Run("\"3\" \"x\" \"n\" \"2\" \"x\" \"q\" Esc"));
  EXPECT_EQ(Charts(), 2);
  EXPECT_EQ(charts.PieColumnChoice, 2);
  EXPECT_EQ(testing::RowText(h.console, 12, 1, 80), std::string(80, ' '));
}

TEST_F(PieTest, ExplodedViewOfTheLastWedge) {
  MakeTable({"1", "1", "2"});
  charts.TilePatterns = {};  // outlines only
  ASSERT_TRUE(Run("\"x\" \"y\" \"c\" \"p\" \"n\""));
  EXPECT_EQ(charts.WedgeChoice, 3);
  ASSERT_EQ(h.machine.printer.pages.size(), 1u);
  ChartScreen exploded = Page(0);
  // c's place keeps only its radius line; c itself is drawn 10 pixels lower.
  EXPECT_FALSE(exploded.Pixel(279, 173));
  EXPECT_TRUE(exploded.Pixel(279, 183));
  EXPECT_TRUE(exploded.Pixel(279, 60)) << "a and b in place";
  EXPECT_TRUE(exploded.Pixel(400, 110));
  EXPECT_EQ(CellText(exploded, 20, 35, 1), "c") << "lettered where the unmoved pie has it";
  EXPECT_EQ(CellText(exploded, 18, 67, 7), "c = 50%");
  // After the exploded view the question is asked again.
  EXPECT_EQ(Charts(), 2);
}

TEST_F(PieTest, WedgeSelectionScreen) {
  MakeTable({"1", "1", "2"});
  charts.WedgeChoice = 9;
  ASSERT_FALSE(Run("\"x\" \"Y\""));
  EXPECT_EQ(testing::RowText(h.console, 6, 18, 62), std::string(kWedgeHeading));
  EXPECT_EQ(testing::RowText(h.console, 10, 35, 43), "a) Part 1");
  EXPECT_EQ(testing::AttributeAt(h.console, 10, 35), 0x70) << "9 became 1";
  EXPECT_EQ(testing::RowText(h.console, 12, 35, 43), "c) Part 3");
  EXPECT_EQ(testing::RowText(h.console, 14, 36, 46), "a to c \u2550\u25BA a");
  EXPECT_EQ(testing::RowText(h.console, 8, 12, 71), std::string(60, ' '));
}

TEST_F(PieTest, TheExplodedViewQuestion) {
  MakeTable({"1", "1", "2"});
  ASSERT_FALSE(Run("\"x\""));
  EXPECT_EQ(testing::RowText(h.console, 12, 13, 68), std::string(kExplodedViewQuestion));
  EXPECT_EQ(testing::AttributeAt(h.console, 12, 13), 0x0B);
  EXPECT_EQ(h.console.state().border, 8);
}

TEST_F(PieTest, LeavingTheWedgeSelectionLeavesAOneColumnPie) {
  MakeTable({"1", "1", "2"});
  ASSERT_TRUE(Run("\"x\" \"y\" Esc"));
  EXPECT_EQ(Charts(), 1);
}

TEST_F(PieTest, ExplodedViewOfAColumnOfZeros) {
  MakeTable({"0", "0", "0"});
  ASSERT_TRUE(Run("\"p\" \"y\" \"c\" \"p\" \"y\" \"a\" \"p\" \"n\""));
  ASSERT_EQ(h.machine.printer.pages.size(), 3u);
  ChartScreen normal = Page(0);
  ChartScreen last_moved = Page(1);
  ChartScreen first_moved = Page(2);
  // The normal pie: zeros count 0.01, the last wedge is the whole circle.
  EXPECT_TRUE(normal.Pixel(429, 110));
  EXPECT_TRUE(normal.Pixel(279, 47));
  // The exploded views draw it the same way: with c moved the whole circle moves right.
  EXPECT_TRUE(last_moved.Pixel(450, 110));
  EXPECT_FALSE(last_moved.Pixel(279, 47));
  EXPECT_TRUE(first_moved.Pixel(429, 110));
  EXPECT_TRUE(first_moved.Pixel(279, 47));
  for (ChartScreen* view : {&normal, &last_moved, &first_moved}) {
    EXPECT_EQ(CellText(*view, 16, 67, 7), "a =  0%");
    EXPECT_EQ(CellText(*view, 18, 67, 7), "c =  0%");
  }
}

TEST_F(PieTest, ExplodedViewDrawsAZeroWedgeAsARadiusLine) {
  // A value of 0 before the moved wedge: its wedge keeps its ends equal, so the gap the moved
  // wedge leaves stays open instead of being closed by an arc right round the pie.
  MakeTable({"0", "1", "1", "2"});
  charts.TilePatterns = {};  // outlines only
  ASSERT_TRUE(Run("\"p\" \"y\" \"d\" \"p\" \"n\""));
  ChartScreen exploded = Page(1);
  EXPECT_FALSE(exploded.Pixel(279, 173)) << "d's place open";
  EXPECT_TRUE(exploded.Pixel(279, 183));
}

TEST_F(PieTest, TwelveRowsUseEveryTextRow) {
  std::vector<std::string> values;
  for (int i = 1; i <= 12; ++i) values.push_back(std::to_string(i));
  MakeTable(values, 12);
  charts.PieColumnChoice = 1;
  ASSERT_TRUE(Run("Enter \"p\" \"n\" Esc"));
  ChartScreen pie = Page(0);
  EXPECT_EQ(CellText(pie, 1, 64, 9), "a) Part 1");
  EXPECT_EQ(CellText(pie, 12, 64, 10), "l) Part 12");
  EXPECT_EQ(CellText(pie, 13, 67, 7), "a =  1%");
  EXPECT_EQ(CellText(pie, 24, 67, 7), "l = 15%");
  EXPECT_TRUE(pie.Pixel(494, 100));
  EXPECT_FALSE(pie.Pixel(639, 100)) << "narrow frame";
}

}  // namespace
}  // namespace veldrix::charts
