/*
 * Runs the SYLK reader against a headless console and checks both what it leaves in the TableState
 * and what it shows on the screen. The tests start from a previous table, so an import can be seen
 * to replace it and a refusal to leave its grid alone. Import queues the Enter key before the
 * reader starts, because the reader waits for it at the continue prompt. An accepted file sets
 * TableActive and clears TableExchanged; after a refusal TableActive is false, though the row and
 * column counts may already come from the refused file.
 */
#include "table/sylk_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reader_fixture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "table/byte_source.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

using testing_support::Fixture;
using testing_support::ReasonShown;

// The name is padded with blanks to twelve characters, while the messages on the screen show it
// trimmed, as in "Reading SALES.SLK file...".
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
    // Row 0 and column 0 hold the labels, so 2 rows and 3 columns of values fill 3 by 4 cells.
    // Cells keep the text of the file: 2.2E1 does not become 22.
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
    // Both column numbers are included: 12 to 36 spans the 25 characters of the message.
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
  // Y and X count from 1 with the labels included, so Y2;X2 is Cell(1, 1). A record without a K
  // field is stored there whole, although a value belongs in that cell.
  EXPECT_EQ(state2.ActiveTable.Cell(1, 1), "C;Y2;X2");
}

TEST(SylkImportTest, TheCellsOwnFieldsNeverMatterHoweverLarge) {
  // Y and X of a cell record are read only to name a record out of place in a refusal.
  testing::HeadlessConsole hc;
  TableState state = PreviousTable();
  // Cells are placed by their order alone. B;Y2;X2 makes a grid of 2 by 2, so the four C records
  // fill (0,0), (0,1), (1,0) and (1,1) in turn, and C;X2;K1 lands in (1,1) because it comes
  // fourth.
  ASSERT_TRUE(Import(hc, state,
                     "ID;P\r\nB;Y2;X2\r\nC;Y1e30;X-9e99;K\"T\"\r\nC;K\"A\"\r\nC;Y2;K\"r\"\r\n"
                     "C;X2;K1\r\nE\r\n"));
  EXPECT_TRUE(state.TableActive);
  EXPECT_EQ(state.ActiveTable.Cell(0, 0), "T");
  EXPECT_EQ(state.ActiveTable.Cell(1, 1), "1");
}

struct RefusalCase {
  const char* file;
  bool not_sylk;       // the identification message rather than the refusal box
  // The counts show how far the reader came. A file that fails the identification leaves the
  // previous 1 and 1; 0 and 1 remain when no bounds were taken over; otherwise they are Y and X
  // less the label row and column, so B;Y14;X4 leaves 13 and 3 although it is refused. Huge bounds
  // saturate at 32767.
  int rows;            // RowCount afterwards
  int columns;         // ColumnCount afterwards
  const char* reason;  // under the box or the message
};

TEST(SylkImportTest, RefusedFilesLeaveThePreviousGridAndNoActiveTable) {
  // B;Y3;X4 asks for 3 * 4 = 12 cell records, labels included. The reasons name a cell by its row
  // from 1 and its column letter, so row 2, column D is Y2;X4.
  const RefusalCase cases[] = {
      {"sylk_not_sylk.slk", true, 1, 1, "the first record must begin with ID;P"},
      {"sylk_no_bounds.slk", false, 0, 1,
       "no bounds record (B;Y<rows>;X<columns>) before the cells"},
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
      {"sylk_missing_cell.slk", false, 2, 3,
       "the cell records must come row by row, every cell with its own, empty ones too: "
       "\"C;Y3;X1;K\"South\"\" stands where row 2, column D belongs"},
      {"sylk_extra_cell.slk", false, 2, 3,
       "\"B;Y3;X4\" asks for 12 cell records, row by row with the empty cells too, but the file "
       "holds 13"},
      {"sylk_no_end.slk", false, 2, 3, "the file ends without its E record"},
      {"sylk_comma_in_text.slk", false, 2, 3,
       "a comma cuts a text in two, and its rest \"Coffee\"\" counts as a cell record (a text may "
       "hold no comma)"},
  };
  for (const auto& c : cases) {
    testing::HeadlessConsole hc;
    TableState state = PreviousTable();
    // A copy taken before the import, so the comparison would catch a reader that fills the grid
    // first and finds the fault later.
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
      // A text attribute is the foreground plus 16 times the background: colour 14 on colour 4.
      EXPECT_EQ(testing::AttributeAt(hc.console, 19, 30), 14 + 16 * 4);
    }
    EXPECT_EQ(hc.machine.speaker.cues.size(), 1u) << c.file;
    EXPECT_EQ(testing::RowText(hc.console, 22, 28, 55), " Press [Enter] to Continue. ");
    // ReasonShown joins the rows with one blank, so this holds only while long reasons are wrapped
    // between words.
    EXPECT_EQ(ReasonShown(hc), c.reason) << c.file;
  }
}

}  // namespace
}  // namespace veldrix::table
