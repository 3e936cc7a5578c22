// Exchanging rows and columns: the transposed grid, the flag, and the notice.
#include "table_dialogs/exchange.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"
#include "table/transpose_table.h"

namespace veldrix::table_dialogs {
namespace {

using testing::RowText;

// The text on the screen where `expected` should stand.
std::string TextAt(const console::Console& console, int row, int column,
                   const std::string& expected) {
  // Reads as many columns as the expected text has bytes, which holds for plain ASCII text only.
  return RowText(console, row, column, column + static_cast<int>(expected.size()) - 1);
}

// Every cell different: "r,c" of where it stood in the original table.
table::TableState MakeTable(int rows, int columns) {
  table::TableState state =
      testing::TableBuilder(rows, columns)
          .AllCells([](int r, int c) { return std::to_string(r) + "," + std::to_string(c); })
          .Title("Title")
          .Active();
  // The statistics are set by hand and do not come from the cells, so a recomputation during the
  // exchange would show up as changed numbers.
  state.TableStatistics = {905, true, 20.0 / 905};
  return state;
}

// The shapes cover the square, the single row and the single column up to 12, where an exchange
// that mixes up the two counts would lose cells.
TEST(ExchangeRowsColumns, TransposesEveryShape) {
  for (auto [rows, columns] :
       {std::pair{5, 3}, std::pair{1, 1}, std::pair{12, 1}, std::pair{1, 12}, std::pair{12, 12}}) {
    table::TableState state = MakeTable(rows, columns);
    table::TransposeTable(state);
    // The loops below run to these counts, so a wrong one stops the test here. The grid keeps its
    // own size, which has to change along with them.
    ASSERT_EQ(state.RowCount, columns);
    ASSERT_EQ(state.ColumnCount, rows);
    EXPECT_EQ(state.ActiveTable.rows(), columns);
    EXPECT_EQ(state.ActiveTable.columns(), rows);
    EXPECT_EQ(state.ActiveTable.Cell(0, 0), "Title");
    // Starts at 0 because the labels change sides too: the cell that stood at (2,1) as "2,1" must
    // now be at (1,2).
    for (int i = 0; i <= state.RowCount; ++i) {
      for (int j = 0; j <= state.ColumnCount; ++j) {
        // The corner holds the title and stays where it is.
        if (i + j == 0) continue;
        EXPECT_EQ(state.ActiveTable.Cell(i, j), std::to_string(j) + "," + std::to_string(i))
            << rows << "x" << columns << " cell " << i << "," << j;
      }
    }
    EXPECT_TRUE(state.TableExchanged);
  }
}

// The flag flips with each exchange and is not merely set, so a second one clears it again.
TEST(ExchangeRowsColumns, TwiceGivesTheTableBackAndTheFlagAsItWas) {
  const table::TableState original = MakeTable(4, 7);
  table::TableState state = original;
  table::TransposeTable(state);
  table::TransposeTable(state);
  EXPECT_EQ(state.ActiveTable, original.ActiveTable);
  EXPECT_EQ(state.RowCount, 4);
  EXPECT_EQ(state.ColumnCount, 7);
  EXPECT_FALSE(state.TableExchanged);
}

// The notice needs the counts from before and after the exchange: 5 and 3, then 3 and 5.
TEST(ExchangeRowsColumns, NoticeNamesOldAndNewCountsForTwoSeconds) {
  testing::HeadlessConsole h;
  table::TableState state = MakeTable(5, 3);
  ExchangeRowsColumns(h.console, state);
  const std::string previous = "Previous table had values for 5 rows and 3 columns.";
  const std::string now = "New table has exchanged values for 3 rows and 5 columns.";
  EXPECT_EQ(TextAt(h.console, 11, 15, previous), previous);
  EXPECT_EQ(TextAt(h.console, 12, 13, now), now);
  EXPECT_EQ(testing::AttributeAt(h.console, 11, 15), 15);
  EXPECT_EQ(RowText(h.console, 10, 10, 10), "╔");
  EXPECT_EQ(RowText(h.console, 13, 71, 71), "╝");
  EXPECT_EQ(testing::AttributeAt(h.console, 11, 11), 7);  // inside of the box
  // The time comes from the simulated clock, so the pause costs the test nothing; the window
  // leaves room for small steps around 2000 ms.
  EXPECT_EQ(h.machine.clock.NowMs() >= 1900 && h.machine.clock.NowMs() < 2200, true)
      << h.machine.clock.NowMs();
  EXPECT_EQ(state.RowCount, 3);
  EXPECT_EQ(state.ColumnCount, 5);
  // The statistics do not depend on the orientation.
  EXPECT_EQ(state.TableStatistics.MaxCellValue, 905);
  EXPECT_TRUE(state.TableStatistics.HasNegativeValue);
}

// Both lines keep the start columns they have with one-digit counts, 15 and 13, and a count of 12
// still has a single blank before it. The wording is fixed, so a count of 1 also reads "rows" or
// "columns".
TEST(ExchangeRowsColumns, TwoDigitCountsKeepTheirLeadingBlank) {
  testing::HeadlessConsole h;
  table::TableState state = MakeTable(12, 1);
  ExchangeRowsColumns(h.console, state);
  const std::string previous = "Previous table had values for 12 rows and 1 columns.";
  const std::string now = "New table has exchanged values for 1 rows and 12 columns.";
  EXPECT_EQ(TextAt(h.console, 11, 15, previous), previous);
  EXPECT_EQ(TextAt(h.console, 12, 13, now), now);
}

}  // namespace
}  // namespace veldrix::table_dialogs
