#include "table/sylk_import.h"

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
  return testing_support::PreviousTable("SALES.SLK   ");
}

// Runs the reader on bytes with one key for the continue prompt; true when it returned.
bool Import(testing::HeadlessConsole& hc, TableState& state, const std::string& bytes) {
  hc.Type("Enter");
  MemoryByteSource source(bytes);
  return hc.RunUntilKeysUsedUp([&] { table_dialogs::ImportSylk(hc.console, state, source); });
}

TEST(SylkImportTest, ReadsCellsRowByRowWithTitleAndLabels) {
  for (const char* name : {"sylk_good.slk", "sylk_lf_only.slk"}) {
    testing::HeadlessConsole hc;
    TableState state = PreviousTable();
    ASSERT_TRUE(Import(hc, state, Fixture(name))) << name;
    EXPECT_TRUE(state.TableActive) << name;
    EXPECT_FALSE(state.TableExchanged);
    ASSERT_EQ(state.RowCount, 2);
    ASSERT_EQ(state.ColumnCount, 3);
    const char* expected[3][4] = {{"Coffee Sales", "Q1", "Q2", "Q3"},
                                  {"North", "11", "12.5", "-13"},
                                  {"South", "21", "2.2E1", "23"}};
    for (int r = 0; r <= 2; ++r) {
      for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(state.ActiveTable.Cell(r, c), expected[r][c]) << name << " " << r << "," << c;
      }
    }
    EXPECT_EQ(state.TableStatistics.MaxCellValue, 23);
    EXPECT_TRUE(state.TableStatistics.HasNegativeValue);
    EXPECT_EQ(testing::RowText(hc.console, 17, 12, 36), "Reading SALES.SLK file...");
    EXPECT_EQ(testing::RowText(hc.console, 17, 44, 65), "Analyzing SALES.SLK...");
    EXPECT_EQ(testing::RowText(hc.console, 22, 28, 55), " Press [Enter] to Continue. ");
    EXPECT_TRUE(hc.machine.keyboard.ScriptUsedUp());
  }
}

TEST(SylkImportTest, NumberLabelsAndCellsWithoutKAreKeptAsText) {
  testing::HeadlessConsole hc;
  TableState state = PreviousTable();
  ASSERT_TRUE(Import(hc, state, Fixture("sylk_number_labels.slk")));
  EXPECT_TRUE(state.TableActive);
  EXPECT_EQ(state.ActiveTable.Cell(1, 0), "2019");
  EXPECT_EQ(state.ActiveTable.Cell(2, 0), "2020");

  testing::HeadlessConsole hc2;
  TableState state2 = PreviousTable();
  ASSERT_TRUE(Import(hc2, state2, Fixture("sylk_cell_without_k.slk")));
  EXPECT_TRUE(state2.TableActive);
  EXPECT_EQ(state2.ActiveTable.Cell(1, 1), "C;Y2;X2");
}

TEST(SylkImportTest, CellsWhoseFieldsDoNotFitTheBoundsGoInReadingOrder) {
  // Fields that point outside the bounds (or records without any) cannot say where a cell
  // goes: the cells then go row by row, as the bounds hold them.
  testing::HeadlessConsole hc;
  TableState state = PreviousTable();
  ASSERT_TRUE(Import(hc, state,
                     "ID;P\r\nB;Y2;X2\r\nC;Y1e30;X-9e99;K\"T\"\r\nC;K\"A\"\r\nC;Y2;K\"r\"\r\n"
                     "C;X2;K1\r\nE\r\n"));
  EXPECT_TRUE(state.TableActive);
  EXPECT_EQ(state.ActiveTable.Cell(0, 0), "T");
  EXPECT_EQ(state.ActiveTable.Cell(1, 1), "1");
}

TEST(SylkImportTest, CellsGoWhereTheirFieldsPutThem) {
  // Each file against the good file's table, less what the case changes: a cell left out
  // stays empty, a text keeps its commas and its ";;", a formula's E field is not its value,
  // Y and X carry over from the record before (a format record's too).
  const std::string good = Fixture("sylk_good.slk");
  const std::string head = "ID;PWXL;N;E\r\nB;Y3;X4\r\n";
  const std::string tail =
      "C;Y2;X2;K11\r\nC;X3;K12.5\r\nC;X4;K-13\r\nC;Y3;X1;K\"South\"\r\nC;X2;K21\r\n"
      "C;X3;K2.2E1\r\nC;X4;K23\r\nE\r\n";
  const struct {
    const char* what;
    std::string bytes;
    int row, column;       // the cell that differs from the good file's
    const char* expected;  // its text
  } kCases[] = {
      {"the good file", good, 0, 0, "Coffee Sales"},
      {"a cell left out", Fixture("sylk_missing_cell.slk"), 1, 3, ""},
      {"a text with a comma", Fixture("sylk_comma_in_text.slk"), 0, 0, "Sales, Coffee"},
      {"a text with ;;",
       head +
           "C;Y1;X1;K\"Coffee;;Tea\"\r\nC;X2;K\"Q1\"\r\nC;X3;K\"Q2\"\r\nC;X4;K\"Q3\"\r\n"
           "C;Y2;X1;K\"North\"\r\n" +
           tail,
       0, 0, "Coffee;Tea"},
      {"a formula",
       head + "C;Y1;X1;K\"Coffee Sales\"\r\nC;X2;K\"Q1\"\r\nC;X3;K\"Q2\"\r\nC;X4;K\"Q3\"\r\n"
              "C;Y2;X1;K\"North\"\r\nC;Y2;X2;K11\r\nC;X3;K12.5;ERC[-1]+1.5\r\nC;X4;K-13\r\n"
              "C;Y3;X1;K\"South\"\r\nC;X2;K21\r\nC;X3;K2.2E1\r\nC;X4;K23\r\nE\r\n",
       1, 2, "12.5"},
      {"column by column, the row from a format record",
       head + "F;Y1;X1\r\nC;K\"Coffee Sales\"\r\nC;Y2;K\"North\"\r\nC;Y3;K\"South\"\r\n"
              "C;Y1;X2;K\"Q1\"\r\nC;Y2;K11\r\nC;Y3;K21\r\nC;Y1;X3;K\"Q2\"\r\nC;Y2;K12.5\r\n"
              "C;Y3;K2.2E1\r\nF;Y1;X4\r\nC;K\"Q3\"\r\nC;Y2;K-13\r\nC;Y3;K23\r\nE\r\n",
       0, 0, "Coffee Sales"},
  };
  testing::HeadlessConsole good_hc;
  TableState expected = PreviousTable();
  ASSERT_TRUE(Import(good_hc, expected, good));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    testing::HeadlessConsole hc;
    TableState state = PreviousTable();
    ASSERT_TRUE(Import(hc, state, c.bytes));
    ASSERT_TRUE(state.TableActive) << ReasonShown(hc);
    TableGrid grid = expected.ActiveTable;
    grid.Cell(c.row, c.column) = c.expected;
    EXPECT_TRUE(state.ActiveTable == grid);
    EXPECT_EQ(state.ActiveTable.Cell(c.row, c.column), c.expected);
  }
}

TEST(SylkImportTest, WithoutABoundsRecordTheSheetReachesTheLargestFields) {
  // LibreOffice writes no bounds record and leaves empty cells out: the sheet is as large as
  // its cells reach, laid out as a CSV sheet is.
  testing::HeadlessConsole hc;
  TableState state = PreviousTable();
  ASSERT_TRUE(Import(hc, state,
                     "ID;PCALCOOO32\nC;X1;Y1;K\"Sales\"\nC;X3;Y1;K\"Q2\"\nC;X1;Y3;K\"South\"\n"
                     "C;X3;Y3;K7;EA1*2\nE\n"));
  ASSERT_TRUE(state.TableActive) << ReasonShown(hc);
  // Its empty row 2 is left out, as a sheet's empty rows are.
  EXPECT_EQ(state.RowCount, 1);
  EXPECT_EQ(state.ColumnCount, 2);
  EXPECT_EQ(state.ActiveTable.Cell(0, 0), "Sales");
  EXPECT_EQ(state.ActiveTable.Cell(0, 1), "");
  EXPECT_EQ(state.ActiveTable.Cell(0, 2), "Q2");
  EXPECT_EQ(state.ActiveTable.Cell(1, 0), "South");
  EXPECT_EQ(state.ActiveTable.Cell(1, 2), "7");

  // What such a sheet cannot be is said as for a CSV sheet; a place before X1 or Y1 is none.
  const struct {
    const char* bytes;
    const char* reason;
  } kRefusals[] = {
      {"ID;P\nC;X1;Y1;K\"T\"\nC;X2;Y1;K\"A\"\nC;X1;Y2;K\"r\"\nC;X2;Y2;K\"n/a\"\nE\n",
       "row 2, column B: \"n/a\" is not a number"},
      {"ID;P\nC;X0;Y1;K\"T\"\nE\n", "\"C;X0;Y1;K\"T\"\" has no place: Y and X count from 1"},
      {"ID;P\nC;X9999;Y9999;K1\nE\n",
       "the cells reach row 9999, column NTO: more than a sheet of 262144 cells"},
      {"ID;P\nC;X1;Y1;K\"T\"\n", "the file ends without its E record"},
  };
  for (const auto& c : kRefusals) {
    testing::HeadlessConsole refused_hc;
    TableState refused = PreviousTable();
    ASSERT_TRUE(Import(refused_hc, refused, c.bytes));
    EXPECT_FALSE(refused.TableActive) << c.bytes;
    EXPECT_EQ(ReasonShown(refused_hc), c.reason) << c.bytes;
  }
}

struct RefusalCase {
  const char* file;
  bool not_sylk;       // the identification message rather than the refusal box
  int rows;            // RowCount afterwards
  int columns;         // ColumnCount afterwards
  const char* reason;  // under the box or the message
};

TEST(SylkImportTest, RefusedFilesLeaveThePreviousGridAndNoActiveTable) {
  const RefusalCase cases[] = {
      {"sylk_not_sylk.slk", true, 1, 1, "the first record must begin with ID;P"},
      {"sylk_bounds_last.slk", false, 0, 1, "the file ends after its bounds record"},
      {"sylk_too_many_rows.slk", false, 13, 3,
       "the bounds record \"B;Y14;X4\" says 13 rows of values; a table holds 1 to 12 (Y and X "
       "count the label row and column too)"},
      {"sylk_no_data_rows.slk", false, 0, 3,
       "the bounds record \"B;Y1;X4\" says 0 rows of values; a table holds 1 to 12 (Y and X count "
       "the label row and column too)"},
      {"sylk_huge_bounds.slk", false, 32767, 32767,
       "the bounds record \"B;Y99999999;X99999\" says 32767 rows of values; a table holds 1 to 12 "
       "(Y and X count the label row and column too)"},
      {"sylk_bounds_without_x.slk", false, 0, 1, "the bounds record \"B;Y3\" has no X field"},
      {"sylk_x_before_y.slk", false, 0, 1,
       "the bounds record \"B;X4;Y3\" must give its Y field (rows) before its X field (columns)"},
      {"sylk_text_in_data.slk", false, 2, 3,
       "row 2, column C: a text (\"n/a\") where a number belongs"},
      {"sylk_duplicate_cell.slk", false, 2, 3,
       "the records' Y and X fields do not fit the bounds, nor do the records come row by row: "
       "\"C;Y2;X1;K\"South\"\" stands where row 3, column A belongs"},
      {"sylk_extra_cell.slk", false, 2, 3,
       "\"B;Y3;X4\" asks for 12 cell records, row by row with the empty cells too, but the file "
       "holds 13"},
      {"sylk_no_end.slk", false, 2, 3, "the file ends without its E record"},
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
    if (c.not_sylk) {
      EXPECT_EQ(testing::RowText(hc.console, 19, 26, 49), "This is not a SYLK file.");
    } else {
      EXPECT_EQ(testing::RowText(hc.console, 19, 24, 58), "║  This SYLK file does not match  ║")
          << c.file;
      EXPECT_EQ(testing::RowText(hc.console, 20, 24, 58), "╣ the requirements of the program ╠");
      EXPECT_EQ(testing::RowText(hc.console, 18, 24, 58),
                "╦" + std::string() + "═════════════════════════════════╦");
      EXPECT_EQ(testing::AttributeAt(hc.console, 19, 30), 14 + 16 * 4);
    }
    EXPECT_EQ(hc.machine.speaker.cues.size(), 1u) << c.file;
    EXPECT_EQ(testing::RowText(hc.console, 22, 28, 55), " Press [Enter] to Continue. ");
    EXPECT_EQ(ReasonShown(hc), c.reason) << c.file;
  }
}

}  // namespace
}  // namespace veldrix::table
