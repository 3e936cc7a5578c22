// The one chart function draws exactly what the program draws: its snapshot equals, byte for
// byte, the file F writes in the program on the same chart, reached with the user's own keys.
#include <gtest/gtest.h>

#include "charts/render_chart.h"
#include "platform/headless/headless_platform.h"
#include "shell/program.h"
#include "support/chart_tables.h"
#include "support/temp_folder.h"

namespace veldrix::charts {
namespace {

using veldrix::testing::kPositiveTable;
using veldrix::testing::kTable;
using veldrix::testing::Request;
using veldrix::testing::Table;

// The program started in a fresh folder holding a file of its name, the table active, the keys
// pressed; what F wrote.
std::string SnapshotByKeys(const table::TableState& table, const std::string& keys) {
  veldrix::testing::TempFolder folder;
  folder.Write("veldrix2", "program");
  platform::headless::HeadlessPlatform machine;
  shell::Program program(machine.platform());
  program.tables = table;
  machine.keyboard.Type(keys);
  try {
    shell::RunProgram(program);
  } catch (const platform::KeyScriptEnded&) {
  }
  return folder.Read("GRAFSHOT.000");
}

TEST(RenderChart, EqualsWhatFWritesInTheProgram) {
  const struct {
    const char* name;
    const char* table;
    ChartRequest request;
    // Graph Options Menu, N and Enter (snapshots on, GRAFSHOT.000), the chart, F.
    const char* keys;
  } kCases[] = {
      {"bar of column 2", kTable, Request(ChartKind::kBar, 2),
       "\"C\" \"N\" Enter \"B\" \"2\" \"F\""},
      {"column", kTable, Request(ChartKind::kColumn), "\"C\" \"N\" Enter \"C\" \"F\""},
      {"line", kPositiveTable, Request(ChartKind::kLine), "\"C\" \"N\" Enter \"L\" \"F\""},
      {"pie of column 1", kTable, Request(ChartKind::kPie, 1),
       "\"C\" \"N\" Enter \"P\" \"1\" \"F\""},
      {"pie of column 2, negative view", kTable, Request(ChartKind::kPie, 2, PieView::kNegative),
       "\"C\" \"N\" Enter \"P\" \"2\" Enter \"F\""},
      {"exploded pie, wedge b", kTable, Request(ChartKind::kPie, 1, PieView::kPositive, 2),
       "\"C\" \"N\" Enter \"P\" \"1\" Enter \"Y\" \"b\" \"F\""},
  };
  for (const auto& c : kCases) {
    const table::TableState table = Table(c.table);
    const std::string by_keys = SnapshotByKeys(table, c.keys);
    ASSERT_EQ(by_keys.size(), 16384u) << c.name;
    const platform::Result<ChartSnapshot> rendered = ChartSnapshotOf(table, c.request);
    ASSERT_TRUE(rendered) << c.name << ": " << rendered.error().why;
    EXPECT_TRUE(std::string(rendered->begin(), rendered->end()) == by_keys)
        << c.name << ": the snapshots differ";
    EXPECT_NE(by_keys.find_first_not_of('\0'), std::string::npos) << c.name << ": empty chart";
  }
}

}  // namespace
}  // namespace veldrix::charts
