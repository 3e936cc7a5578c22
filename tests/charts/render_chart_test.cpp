// The chart as a snapshot's bytes: the title given in place of the table's, and the charts a
// table cannot give refused with the reason.
#include "charts/render_chart.h"

#include <gtest/gtest.h>

#include "support/chart_tables.h"

namespace veldrix::charts {
namespace {

using veldrix::testing::kPositiveTable;
using veldrix::testing::kTable;
using veldrix::testing::Request;
using veldrix::testing::Table;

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
