/*
 * Checks the maximum, the negative flag and the bar scale computed from a table's data cells, and
 * the grid's behaviour on replacement and on stray indices. Tables are built in memory with labels
 * that look like numbers, so a scan that starts at row 0 or column 0 gives a wrong result.
 * ComputeTableStatistics reads the cells as they stand, so it runs after the last of them is set.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "table/active_table.h"

namespace veldrix::table {
namespace {

// A one-row table with the given data values; labels hold numbers that must never count.
TableState OneRow(std::initializer_list<std::string> values) {
  TableState state;
  state.ReplaceTable(1, static_cast<int>(values.size()));
  state.ActiveTable.Cell(0, 0) = "999";
  state.ActiveTable.Cell(1, 0) = "-999";
  // Data starts at column 1; column 0 holds the row label and row 0 the column labels.
  int c = 1;
  for (const auto& v : values) {
    state.ActiveTable.Cell(0, c) = "888";
    state.ActiveTable.Cell(1, c++) = v;
  }
  return state;
}

struct StatisticsCase {
  std::vector<std::string> values;
  int32_t max;
  bool negative;
};

// Halves round to even, so 2.5 gives 2 and 3.5 gives 4. The negative flag looks at the value
// before rounding: -0.5 leaves the maximum at 0 but still sets it.
TEST(TableStatisticsTest, MaximumIsRoundedAndComparedRounded) {
  const StatisticsCase cases[] = {
      {{"2.5"}, 2, false},
      {{"3.5"}, 4, false},
      {{"2.4", "2.3"}, 2, false},
      {{"2.3", "2.6"}, 3, false},
      {{"word", "7"}, 7, false},
      {{"word"}, 0, false},
      {{"-0.5"}, 0, true},
      {{"-5", "4"}, 4, true},
      {{"3E9"}, 2147483647, false},  // beyond 32 bits: saturates
      {{"1E999"}, 2147483647, false},
      {{"0.4"}, 0, false},  // 0.4 > 0 but rounds to 0
  };
  for (const auto& c : cases) {
    TableState state = OneRow({});
    // OneRow({}) made a table without data columns, so it is resized before the values go in.
    state.ReplaceTable(1, static_cast<int>(c.values.size()));
    for (size_t i = 0; i < c.values.size(); ++i) {
      state.ActiveTable.Cell(1, static_cast<int>(i) + 1) = c.values[i];
    }
    state.ActiveTable.Cell(0, 1) = "500";  // a column label: not a value
    ComputeTableStatistics(state);
    const std::string name = ::testing::PrintToString(c.values);
    EXPECT_EQ(state.TableStatistics.MaxCellValue, c.max) << name;
    EXPECT_EQ(state.TableStatistics.HasNegativeValue, c.negative) << name;
    // The scale maps the maximum to 20, so a maximum of 4 gives 5.0; a maximum of 0 gives 0
    // instead of a division by zero.
    EXPECT_DOUBLE_EQ(state.TableStatistics.ValueScale, c.max ? 20.0 / c.max : 0.0) << name;
  }
}

TEST(TableStatisticsTest, LabelsAndTitleNeverCount) {
  TableState state = OneRow({"1"});
  ComputeTableStatistics(state);
  EXPECT_EQ(state.TableStatistics.MaxCellValue, 1);
  EXPECT_FALSE(state.TableStatistics.HasNegativeValue);
}

TEST(TableGridTest, ReplacingEmptiesEveryCellAndStrayIndicesAreHarmless) {
  TableGrid grid;
  grid.Replace(2, 2);
  grid.Cell(2, 2) = "x";
  grid.Replace(3, 3);
  EXPECT_EQ(grid.Cell(2, 2), "");
  grid.Cell(13, 0) = "lost";
  // Neither stray write may show up in a later stray read, which has to give an empty string.
  grid.Cell(-1, 5) = "lost";
  EXPECT_EQ(grid.Cell(13, 0), "");
  const TableGrid& read_only = grid;
  EXPECT_EQ(read_only.Cell(4, 4), "");
  // Sizes are clamped at both ends: 99 to MaxTableSize and -5 to 0.
  grid.Replace(99, -5);
  EXPECT_EQ(grid.rows(), MaxTableSize);
  EXPECT_EQ(grid.columns(), 0);
}

}  // namespace
}  // namespace veldrix::table
