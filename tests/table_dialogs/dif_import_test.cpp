#include "table/dif_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_console.h"
#include "support/reader_fixture.h"
#include "support/screen_dump.h"
#include "table/byte_source.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

using testing_support::Fixture;
using testing_support::ReasonShown;

TableState PreviousTable() {
  return testing_support::PreviousTable("RAIN.DIF    ");
}

bool Import(testing::HeadlessConsole& hc, TableState& state, const std::string& bytes) {
  hc.Type("Enter");
  MemoryByteSource source(bytes);
  return hc.RunUntilKeysUsedUp([&] { table_dialogs::ImportDif(hc.console, state, source); });
}

struct AcceptedCase {
  const char* file;
  const char* york_feb;  // the one cell the cases differ in
  const char* york;
};

TEST(DifImportTest, ReadsTitleLabelsAndNumbersAsWritten) {
  const AcceptedCase cases[] = {
      {"dif_good.dif", "22", "York"},
      {"dif_no_eod.dif", "22", "York"},         // the data is complete when the file ends
      {"dif_string_in_data.dif", "0", "York"},  // a string's type line 1,0 gives the text 0
  };
  for (const auto& c : cases) {
    testing::HeadlessConsole hc;
    TableState state = PreviousTable();
    ASSERT_TRUE(Import(hc, state, Fixture(c.file))) << c.file;
    EXPECT_TRUE(state.TableActive) << c.file;
    EXPECT_FALSE(state.TableExchanged);
    ASSERT_EQ(state.RowCount, 3);
    ASSERT_EQ(state.ColumnCount, 3);
    const std::string expected[4][4] = {{"Rainfall mm", "Jan", "Feb", "Mar"},
                                        {"Leeds", "11", "1.200000000E+01", "13"},
                                        {c.york, "21", c.york_feb, "-23"},
                                        {"Hull", "31", "32.5", "33"}};
    for (int r = 0; r <= 3; ++r) {
      for (int col = 0; col <= 3; ++col) {
        EXPECT_EQ(state.ActiveTable.Cell(r, col), expected[r][col])
            << c.file << " " << r << "," << col;
      }
    }
    EXPECT_EQ(state.TableStatistics.MaxCellValue, 33);
    EXPECT_TRUE(state.TableStatistics.HasNegativeValue);
    EXPECT_EQ(testing::RowText(hc.console, 17, 12, 35), "Reading RAIN.DIF file...");
    EXPECT_EQ(testing::RowText(hc.console, 17, 44, 64), "Analyzing RAIN.DIF...");
    EXPECT_EQ(testing::RowText(hc.console, 22, 28, 55), " Press [Enter] to Continue. ");
    EXPECT_TRUE(hc.machine.speaker.cues.empty());
  }
}

struct RefusalCase {
  const char* file;
  int rows;  // RowCount and ColumnCount afterwards
  int columns;
  const char* reason;  // under the box
};

TEST(DifImportTest, RefusedFilesLeaveThePreviousGridAndNoActiveTable) {
  const RefusalCase cases[] = {
      {"dif_not_table.dif", 1, 1, "the first line must be TABLE"},
      {"dif_too_many_columns.dif", 3, 13, "VECTORS says 14 columns but the rows hold 4"},
      {"dif_no_tuples.dif", 1, 3, "the header has no TUPLES entry (the number of rows)"},
      {"dif_no_vectors.dif", 3, 1,
       "the header has no VECTORS entry (the number of columns) before its TUPLES entry"},
      {"dif_huge_tuples.dif", 32767, 3, "TUPLES says 9999999 rows but the file holds 5"},
      {"dif_title_unquoted.dif", 3, 3, "the first row must begin with the title, a quoted text"},
      {"dif_title_with_data.dif", 3, 3,
       "the first row must hold only the title; the column labels go in the second row"},
      {"dif_fewer_tuples.dif", 3, 3, "TUPLES says 5 rows but the file holds 4"},
      {"dif_more_tuples.dif", 3, 3, "TUPLES says 5 rows but the file holds 6"},
      {"dif_truncated_row.dif", 3, 3, "VECTORS says 4 columns but row 5 holds 2"},
      {"dif_numeric_label.dif", 3, 3, "row 4 must begin with its label, a quoted text"},
  };
  for (const auto& c : cases) {
    testing::HeadlessConsole hc;
    TableState state = PreviousTable();
    const TableGrid before = state.ActiveTable;
    ASSERT_TRUE(Import(hc, state, Fixture(c.file))) << c.file;
    EXPECT_FALSE(state.TableActive) << c.file;
    EXPECT_TRUE(state.TableExchanged) << c.file;
    EXPECT_TRUE(state.ActiveTable == before) << c.file;
    EXPECT_EQ(state.RowCount, c.rows) << c.file;
    EXPECT_EQ(state.ColumnCount, c.columns) << c.file;
    EXPECT_EQ(testing::RowText(hc.console, 19, 24, 58), "║  This DIF file does not match   ║")
        << c.file;
    EXPECT_EQ(testing::RowText(hc.console, 21, 24, 58), "╚═════════════════════════════════╝");
    EXPECT_EQ(hc.machine.speaker.cues.size(), 1u) << c.file;
    EXPECT_EQ(testing::RowText(hc.console, 22, 28, 55), " Press [Enter] to Continue. ");
    EXPECT_EQ(ReasonShown(hc), c.reason) << c.file;
  }
}

}  // namespace
}  // namespace veldrix::table
