// The B key's loop: a chart a chosen column, again until the selection is left.
#include "charts/bar_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "charts/render_chart.h"
#include "support/headless_console.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

class BarChartLoopTest : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableState table;
  ChartState charts;

  void MakeTable(int rows, int columns) {
    testing::TableBuilder(rows, columns)
        .ColumnLabels("C")
        .RowLabels("R")
        .Values([](int i, int j) { return std::to_string(i * j); })
        .Active()
        .Into(table);
  }
  // Runs the loop; true when it returned by itself.
  bool Run(const std::string& keys) {
    h.Type(keys);
    return h.RunUntilKeysUsedUp([&] { BarChartLoop(h.console, table, charts); });
  }
  // Whether the chart left in the graphics memory is the bar chart of `column`.
  bool BarChartOfColumnShown(int column) const {
    const platform::Result<ChartSnapshot> expected =
        ChartSnapshotOf(table, {.kind = ChartKind::kBar, .column = column});
    return expected &&
           std::equal(expected->begin(), expected->end(), h.console.graphics_memory().begin());
  }
  int Charts() const {
    int count = 0;
    for (bool to_graphics : h.machine.graphics.mode_switches) count += to_graphics ? 1 : 0;
    return count;
  }
};

TEST_F(BarChartLoopTest, OneColumnGivesOneChartWithoutAQuestion) {
  MakeTable(3, 1);
  ASSERT_TRUE(Run("\"x\""));
  EXPECT_EQ(Charts(), 1);
  EXPECT_FALSE(h.console.graphics_mode());
  EXPECT_TRUE(BarChartOfColumnShown(1));
}

TEST_F(BarChartLoopTest, ChartsFollowEachOtherUntilTheSelectionIsLeft) {
  MakeTable(3, 4);
  ASSERT_TRUE(Run("\"2\" \"x\" Down Enter \"x\" Esc"));
  EXPECT_EQ(Charts(), 2);
  EXPECT_EQ(charts.BarColumnChoice, 3);
  EXPECT_TRUE(BarChartOfColumnShown(3));
  // A key typed during the chart ends it and is not taken by the next selection.
  EXPECT_FALSE(h.console.graphics_mode());
}

TEST_F(BarChartLoopTest, NoBarsNoChart) {
  MakeTable(3, 2);
  table.ActiveTable.Cell(1, 0) = "";
  ASSERT_TRUE(Run("Enter Enter Esc"));
  EXPECT_EQ(Charts(), 0);
}

}  // namespace
}  // namespace veldrix::charts
