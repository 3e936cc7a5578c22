// The one chart function draws exactly what the program draws: its snapshot equals, byte for
// byte, the file F writes in the program on the same chart, reached with the user's own keys.
#include "charts/render_chart.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "shell/program.h"
#include "support/temp_folder.h"
#include "table/table_file_import.h"

namespace veldrix::charts {
namespace {

// Four rows and four columns, every value different, so that a wrong column or row shows; a
// negative value in column 2 for the pie's second view.
constexpr const char* kTable =
    "Harvest,Wheat,Barley,Oats,Rye\n"
    "North,12,7,3.5,9\n"
    "South,4,-15,8,2\n"
    "East,10,5,11,6\n"
    "West,3,9,2,14\n";
constexpr const char* kPositiveTable =
    "Harvest,Wheat,Barley\n"
    "North,12,7\n"
    "South,4,15\n"
    "East,10,5\n";

ChartRequest Request(ChartKind kind, int column = 1, PieView view = PieView::kPositive,
                     std::optional<int> explode = std::nullopt) {
  ChartRequest request;
  request.kind = kind;
  request.column = column;
  request.view = view;
  request.explode = explode;
  return request;
}

table::TableState Table(const char* csv) {
  const platform::Result<table::FileImport> imported = table::ImportTableBytes(csv, "t.csv");
  EXPECT_TRUE(imported) << imported.error().why;
  return imported ? imported->table : table::TableState();
}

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

TEST(RenderChart, ATitleReplacesTheTablesCutAsTheTitleField) {
  const table::TableState table = Table(kPositiveTable);
  table::TableState retitled = table;
  retitled.ActiveTable.Cell(0, 0) = std::string(45, 'T');
  ChartRequest request = Request(ChartKind::kColumn);
  request.title = std::string(60, 'T');
  EXPECT_EQ(ChartSnapshotOf(table, request).value(),
            ChartSnapshotOf(retitled, Request(ChartKind::kColumn)).value());
}

// Why the chart was refused; "drawn" when it was not.
std::string RefusalOf(const platform::Result<ChartSnapshot>& rendered) {
  return rendered ? std::string("drawn") : rendered.error().why;
}

TEST(RenderChart, RefusesWhatTheTableCannotGive) {
  const table::TableState table = Table(kTable);
  const struct {
    ChartRequest request;
    const char* refusal;
  } kCases[] = {
      {Request(ChartKind::kLine), "Line Chart Cannot Print Negative Values"},
      {Request(ChartKind::kBar, 5), "column 5 is out of range: the table has 4 columns of values"},
      {Request(ChartKind::kPie, 1, PieView::kPositive, 5),
       "wedge e is out of range: the table has 4 rows (wedges a to d)"},
      {Request(ChartKind::kPie, 1, PieView::kNegative),
       "column 1 has no negative values: its pie has no negative view"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RefusalOf(ChartSnapshotOf(table, c.request)), c.refusal);
  }
  const table::TableState one = Table("Solo,Q1\nA,3\n");
  EXPECT_EQ(RefusalOf(ChartSnapshotOf(one, Request(ChartKind::kPie, 1, PieView::kPositive, 1))),
            "a pie of one row has no exploded view");
  const table::TableState no_label = Table("T,A,B\n,1,2\ny,3,4\n");
  EXPECT_EQ(RefusalOf(ChartSnapshotOf(no_label, Request(ChartKind::kBar))),
            "the first row label is empty: the bar chart has no bars");
}

}  // namespace
}  // namespace veldrix::charts
