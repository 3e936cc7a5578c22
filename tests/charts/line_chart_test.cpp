// The L key: the refusal of negative values with a notice, and the chart's way in and out of
// graphics mode.
#include "charts/line_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_screen.h"
#include "charts/line_picture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

class LineChartRunTest : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableState table;
  ChartState charts;

  void MakeTable(const std::string& value) {
    testing::TableBuilder(2, 2).Values("3").Set(2, 2, value).Active().Statistics().Into(table);
  }
};

TEST_F(LineChartRunTest, NegativeValuesAreRefusedWithANotice) {
  MakeTable("-0.5");
  const int64_t start = h.machine.clock.NowMs();
  ASSERT_TRUE(h.RunUntilKeysUsedUp([&] { DrawLineChart(h.console, table, charts); }));
  EXPECT_EQ(testing::RowText(h.console, 13, 21, 59), std::string(kNegativeLineChartNotice));
  EXPECT_EQ(testing::AttributeAt(h.console, 13, 21), 15);
  EXPECT_EQ(testing::RowText(h.console, 12, 19, 19), "\u2554");
  EXPECT_EQ(testing::RowText(h.console, 14, 61, 61), "\u255D");
  EXPECT_EQ(h.machine.speaker.cues.size(), 1u);
  EXPECT_GE(h.machine.clock.NowMs() - start, 1900);
  EXPECT_TRUE(h.machine.graphics.mode_switches.empty());
}

TEST_F(LineChartRunTest, ZeroIsNotNegative) {
  MakeTable("0");
  h.Type("\"x\"");
  ASSERT_TRUE(h.RunUntilKeysUsedUp([&] { DrawLineChart(h.console, table, charts); }));
  EXPECT_EQ(h.machine.graphics.mode_switches, (std::vector<bool>{true, false}));
  EXPECT_TRUE(h.machine.speaker.cues.empty());
  // Leaving clears the plot view only: the frame stays in the graphics memory.
  ChartScreen screen(h.console);
  EXPECT_FALSE(screen.Pixel(100, 100));
  EXPECT_TRUE(screen.Pixel(0, 100));
}

}  // namespace
}  // namespace veldrix::charts
