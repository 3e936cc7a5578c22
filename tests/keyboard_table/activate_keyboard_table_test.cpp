// The check that makes the keyboard table active: counts, totals, the "0" fill and the copy.
#include "keyboard_table/activate_keyboard_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "keyboard_table/grid_editor.h"
#include "keyboard_table/keyboard_value_check.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix::keyboard_table {
namespace {

// Rows of the keyboard table from (1, 1); the corner marker is put in (1, 1) first, as the grid
// editor does.
void Fill(table::TableGrid& kt, const std::vector<std::vector<std::string>>& rows) {
  kt.Cell(1, 1) = kCornerMarker;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // The first entry of the first row is a placeholder. Copying it would overwrite the corner
      // marker with an empty string.
      if (r == 0 && c == 0) continue;
      // The vectors count from 0 and the grid from 1, so rows[1][2] lands in cell (2, 3). A short
      // row leaves the rest of its grid row as it was.
      kt.Cell(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
    }
  }
}

class Activate : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  KeyboardTableState state;
  table::TableState table;

  // Reads the keyboard table in state and, when the check passes, writes the copy to table. A test
  // can call it twice to see what an earlier run leaves behind.
  bool Run() { return ActivateKeyboardTable(h.console, state, table); }
  // Reads 41 columns, one more than the 40 characters of the messages checked through it, which is
  // why the tests cut the result to 40.
  std::string NoticeLine() { return testing::RowText(h.console, 13, 22, 62); }
};

struct Outcome {
  const char* name;
  std::vector<std::vector<std::string>> rows;
  const char* message;  // nullptr: accepted
};

const Outcome kOutcomes[] = {
    {"one data point", {{"", "Sales"}, {"North", "5"}}, "YOU MUST HAVE AT LEAST TWO DATA POINTS!"},
    {"two rows of one column", {{"", "Sales"}, {"North", "5"}, {"South", "7"}}, nullptr},
    {"a column label counts in its total",
     {{"", "5"}, {"North", "-2"}, {"South", "-3"}},
     "YOU CANNOT HAVE A COLUMN ADD UP TO ZERO."},
    {"totals are rounded after each addition",
     {{"", "Sales"}, {"North", "0.3"}, {"South", "0.3"}},
     "YOU CANNOT HAVE A COLUMN ADD UP TO ZERO."},
    {"rounding up after each addition",
     {{"", "Sales"}, {"North", "0.6"}, {"South", "0.6"}},
     nullptr},
    {"a row adding up to zero",
     {{"", "A", "B"}, {"North", "2", "-2"}, {"South", "1", "1"}},
     " YOU CANNOT HAVE ANY ROW ADD UP TO ZERO. "},
    {"no first data cell",
     {{"", "A", "B"}, {"North", "", "3"}, {"South", "1", "1"}},
     "YOU MUST HAVE DATA TO MAKE GRAPH ACTIVE."},
    {"no row label",
     {{"", "5", "6", "7"}, {"", "1", "2", "3"}},
     "YOU MUST HAVE DATA TO MAKE GRAPH ACTIVE."},
    {"no column label",
     {{""}, {"4", "1"}, {"5", "1"}, {"6", "1"}},
     "YOU MUST HAVE DATA TO MAKE GRAPH ACTIVE."},
    {"totals beyond 32 bits do not stop the check",
     {{"", "Big"}, {"North", "2E9"}, {"South", "2E9"}},
     nullptr},
};

TEST_F(Activate, Outcomes) {
  for (const Outcome& o : kOutcomes) {
    // Each case needs its own console, because the cue count and the clock below are measured from
    // zero, and an earlier notice would still be on the screen.
    testing::HeadlessConsole fresh;
    KeyboardTableState s;
    table::TableState t;
    Fill(s.KeyboardTable, o.rows);
    bool accepted = ActivateKeyboardTable(fresh.console, s, t);
    EXPECT_EQ(accepted, o.message == nullptr) << o.name;
    EXPECT_EQ(t.TableActive, accepted) << o.name;
    if (o.message != nullptr) {
      EXPECT_EQ(testing::RowText(fresh.console, 11, 26, 57), "Your data fields are incomplete.")
          << o.name;
      // The message starts in column 22, so its last column is 21 plus its length: 40 characters
      // end in column 61.
      EXPECT_EQ(testing::RowText(fresh.console, 13, 22,
                                 21 + static_cast<int>(std::string(o.message).size())),
                o.message)
          << o.name;
      EXPECT_EQ(fresh.machine.speaker.cues.size(), 1u) << o.name;
      // The clock is compared in whole ticks of 55 ms, so a value from 2970 to 3024 ms gives 54.
      EXPECT_EQ(fresh.machine.clock.NowMs() / 55, 54) << o.name;  // three seconds
    }
  }
}

TEST_F(Activate, AValueThatWouldBeChartedAsAnotherNumberIsRefusedNamingTheCell) {
  const struct {
    const char* value;
    const char* cell;     // as the grid names it
    const char* heading;  // row 11
    const char* advice;   // row 16
  } kCases[] = {
      {"5,5", "row 3, column C",
       "A value holds a decimal comma:", "Type a decimal point: 5.5, not 5,5."},
      {" -1,250", "row 3, column C",
       "A value holds a decimal comma:", "Type a decimal point: 5.5, not 5,5."},
      {"9999999999", "row 3, column C",
       "A value is beyond what a chart can draw:", "A chart draws -2147483647 to 2147483647."},
      {"-2147483648", "row 3, column C",
       "A value is beyond what a chart can draw:", "A chart draws -2147483647 to 2147483647."},
      {"1E400", "row 3, column C",
       "A value is beyond what a chart can draw:", "A chart draws -2147483647 to 2147483647."},
  };
  for (const auto& c : kCases) {
    testing::HeadlessConsole fresh;
    KeyboardTableState s;
    table::TableState t;
    Fill(s.KeyboardTable,
         {{"", "A", "B"}, {"r1", "1", "2"}, {"r2", "3", c.value}, {"r3", "", "1"}});
    EXPECT_FALSE(ActivateKeyboardTable(fresh.console, s, t)) << c.value;
    EXPECT_FALSE(t.TableActive) << c.value;
    // Refused before the totals: no cell was filled with "0".
    EXPECT_EQ(s.KeyboardTable.Cell(4, 2), "") << c.value;
    const auto centred = [&](int row) {
      const std::string line = testing::RowText(fresh.console, row, 16, 63);
      const size_t first = line.find_first_not_of(' ');
      return first == std::string::npos
                 ? std::string()
                 : line.substr(first, line.find_last_not_of(' ') - first + 1);
    };
    EXPECT_EQ(centred(11), c.heading) << c.value;
    EXPECT_EQ(centred(13), c.cell) << c.value;
    EXPECT_EQ(centred(14), "\"" + std::string(c.value) + "\"") << c.value;
    EXPECT_EQ(centred(16), c.advice) << c.value;
    // Inside the frame, whose sides stand in columns 15 and 64.
    EXPECT_EQ(testing::RowText(fresh.console, 14, 15, 15), "║") << c.value;
    EXPECT_EQ(testing::RowText(fresh.console, 14, 64, 64), "║") << c.value;
    EXPECT_EQ(fresh.machine.speaker.cues.size(), 1u) << c.value;
  }
}

TEST_F(Activate, CommasOutsideANumberAreNoDecimalComma) {
  const struct {
    const char* text;
    bool decimal_comma;
  } kCases[] = {
      {"5,5", true},   {"0,25", true},    {"+1 ,2", true}, {".5,1", true},      {"5,", false},
      {"5, a", false}, {"n/a, 5", false}, {"5.5", false},  {"Lyon, FR", false}, {",5", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(HasDecimalComma(c.text), c.decimal_comma) << c.text;
  // A comma in a label is kept, and the table is made active.
  Fill(state.KeyboardTable, {{"", "Lyon, FR"}, {"5,5 km", "1"}, {"r2", "2"}});
  EXPECT_TRUE(Run());
  EXPECT_EQ(table.ActiveTable.Cell(0, 1), "Lyon, FR");
}

TEST_F(Activate, WithoutAnyLabelTheTableIsRefusedEvenAfterAnEarlierSuccess) {
  Fill(state.KeyboardTable, {{"", "A", "B"}, {"r1", "1", "2"}, {"r2", "3", "4"}});
  ASSERT_TRUE(Run());
  // Erased, then data placed without labels: no counts from the earlier table are used.
  state.KeyboardTable.Clear();
  // Both cells lie off row 1 and column 1, so the table has data but neither a row label nor a
  // column label.
  state.KeyboardTable.Cell(2, 2) = "9";
  state.KeyboardTable.Cell(3, 3) = "9";
  EXPECT_FALSE(Run());
  EXPECT_EQ(NoticeLine().substr(0, 40), "YOU MUST HAVE DATA TO MAKE GRAPH ACTIVE.");
  // The count and the cell still come from the first run: a refused check leaves the earlier copy
  // in place.
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ActiveTable.Cell(1, 1), "1");
}

TEST_F(Activate, AFailedCheckLeavesZerosInTheCellsItVisitedAndSkipsTheRowPass) {
  // Column 3 has neither a label nor data, so its total is 0 and the check fails there. Column 2
  // adds up to 1 + 1 and would pass.
  Fill(state.KeyboardTable, {{"", "A", "", "C"}, {"", "1", "", ""}, {"r2", "1", "", ""}});
  EXPECT_FALSE(Run());
  table::TableGrid& kt = state.KeyboardTable;
  EXPECT_EQ(kt.Cell(1, 3), "0");
  EXPECT_EQ(kt.Cell(2, 3), "0");
  EXPECT_EQ(kt.Cell(3, 3), "0");
  EXPECT_EQ(kt.Cell(2, 4), "0");
  // The fill goes into empty cells only, so this label survives although the cell below it became
  // "0".
  EXPECT_EQ(kt.Cell(1, 4), "C");
  EXPECT_EQ(kt.Cell(2, 1), "");  // the row pass did not run
  EXPECT_EQ(NoticeLine().substr(0, 40), "YOU CANNOT HAVE A COLUMN ADD UP TO ZERO.");
  EXPECT_FALSE(table.TableActive);
}

TEST_F(Activate, TheCopyTakesTheTrimmedTitleAndABlankLabelBecomesZero) {
  state.KeyboardTitle = "  Quarterly sales  ";
  Fill(state.KeyboardTable, {{"", "", "B"}, {"r1", "1", "3"}, {"r2", "2", "4.6"}});
  // Set beforehand so that the false expected below can only come from the run itself.
  table.TableExchanged = true;
  ASSERT_TRUE(Run());
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ColumnCount, 2);
  // Active cells count from 0, one less than keyboard cells: keyboard (3, 3) becomes active (2,
  // 2). The title takes (0, 0), where a plain copy would have put the corner marker.
  EXPECT_EQ(table.ActiveTable.Cell(0, 0), "Quarterly sales");
  EXPECT_EQ(table.ActiveTable.Cell(0, 1), "0");
  EXPECT_EQ(table.ActiveTable.Cell(0, 2), "B");
  EXPECT_EQ(table.ActiveTable.Cell(2, 0), "r2");
  EXPECT_EQ(table.ActiveTable.Cell(2, 2), "4.6");
  EXPECT_TRUE(table.TableActive);
  EXPECT_FALSE(table.TableExchanged);
  EXPECT_EQ(table.ActiveFileName, "TEMPFILE.VEL");
  // The largest entry is 4.6, and the statistic holds it rounded to a whole number.
  EXPECT_EQ(table.TableStatistics.MaxCellValue, 5);
  EXPECT_EQ(state.KeyboardTable.Cell(1, 1), kCornerMarker);  // the keyboard table keeps it
  EXPECT_EQ(testing::RowText(h.console, 11, 23, 58), "Keyboard Data is now the Active File");
  EXPECT_TRUE(h.machine.speaker.cues.empty());
}

}  // namespace
}  // namespace veldrix::keyboard_table
