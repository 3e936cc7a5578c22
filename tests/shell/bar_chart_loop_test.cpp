// The bar-chart loop: how often it asks for a column and draws.
#include "shell/bar_chart_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_console.h"

namespace veldrix::shell {
namespace {

struct Case {
  const char* name;
  std::vector<bool> selections;  // what each column selection answers
  int value_count;
  bool single_data_column;
  int expected_draws;
  int expected_selections;
};

TEST(BarChartLoop, PassesUntilTheSelectionIsLeft) {
  // clang-format off
  const Case cases[] = {
      {"two charts, then Esc",               {true, true, false}, 3, false, 2, 3},
      {"Esc at once",                        {false},             3, false, 0, 1},
      {"single data column: one pass",       {true, true},        3, true,  1, 1},
      {"nothing copied: no chart drawn",     {true, false},       0, false, 0, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    veldrix::testing::HeadlessConsole h;
    size_t asked = 0;
    int draws = 0;
    bool frame_drawn_first = true;
    BarChartSteps steps;
    steps.select_column = [&] {
      // The title frame is on the screen when the selection starts.
      frame_drawn_first = frame_drawn_first && h.console.CellAt(0, 1, 1)[0] == 0xC9;
      h.console.CellAt(0, 1, 1)[0] = ' ';
      return asked < c.selections.size() ? c.selections[asked++] : false;
    };
    steps.copy_column = [&] { return BarColumnCopy{c.value_count, c.single_data_column}; };
    steps.draw_bar_chart = [&] { ++draws; };
    BarChartLoop(h.console, steps);
    EXPECT_EQ(draws, c.expected_draws);
    EXPECT_EQ(static_cast<int>(asked), c.expected_selections);
    EXPECT_TRUE(frame_drawn_first);
  }
}

}  // namespace
}  // namespace veldrix::shell
