// Choosing the column of the bar and pie charts and the wedge of the exploded pie; copying the
// chosen column into the bar chart's lists.
#include <gtest/gtest.h>

#include <string>

#include "charts/column_selection.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using testing::AttributeAt;
using testing::RowText;

constexpr int kHighlight = 0x70;  // black on light grey
constexpr int kEntry = 0x0B;      // light cyan on black

// Runs a selection on a headless console with keys typed in advance. The outcome is read from
// three places: the choice stored in charts, the cancelled flag and the cells left on the screen.
class SelectionTest : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableState table;
  ChartState charts;
  bool cancelled = false;

  void MakeTable(int rows, int columns) {
    testing::TableBuilder(rows, columns)
        .Title("Sales")
        .ColumnLabels("Col ")
        .RowLabels("Row ")
        .Active()
        .Into(table);
  }
  // Runs the bar column selection over the keys; false when it was still waiting at their end.
  bool SelectBar(const std::string& keys) {
    h.Type(keys);
    // The flag is assigned only after SelectBarColumn returns. When the keys run out first,
    // cancelled keeps its earlier value, so a test that reuses it has to reset it.
    return h.RunUntilKeysUsedUp(
        [&] { cancelled = SelectBarColumn(h.console, table, charts) == Selection::kCancelled; });
  }
};

TEST_F(SelectionTest, BarColumnScreenWithAForgottenChoice) {
  MakeTable(3, 4);
  charts.BarColumnChoice = 7;  // from a wider table loaded before
  ASSERT_TRUE(SelectBar("Down Down Enter"));
  EXPECT_EQ(charts.BarColumnChoice, 3) << "7 became 1, then two entries down";
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(h.console.state().border, 8);
  EXPECT_TRUE(
      testing::MatchesGolden("chart_bar_column_selection.txt", testing::DumpText(h.console)));
  // Rows: heading on 6, entries on 10..13, the choice line on 15.
  EXPECT_EQ(RowText(h.console, 6, 18, 61), std::string(kBarColumnHeading));
  // With four columns, column n stands on row 9 + n, so the final choice 3 is the highlighted row
  // 12 and column 1 on row 10 is back in the normal colour.
  EXPECT_EQ(RowText(h.console, 10, 34, 44), " 1. Col 1  ");
  EXPECT_EQ(RowText(h.console, 15, 36, 47), "1 to 4 \u2550\u25BA 3 ");
  EXPECT_EQ(AttributeAt(h.console, 12, 35), kHighlight);
  EXPECT_EQ(AttributeAt(h.console, 10, 35), kEntry);
  EXPECT_EQ(AttributeAt(h.console, 15, 45), 0x0E) << "the choice in yellow";
}

// Each case gives the keys, the choice before them and the choice expected after them. The choice
// is stored as the highlight moves, not just at Enter: "Up Up Up" from 1 goes 12, 11, 10 and
// leaves 10 although nothing was confirmed, and Esc after Down leaves 3.
TEST_F(SelectionTest, KeysOfATwelveColumnList) {
  struct Case {
    const char* keys;
    int start;
    int choice;
    bool cancelled;
  };
  const Case cases[] = {
      {"Up Enter", 1, 12, false},             // Up on the first entry selects the last
      {"Down Enter", 12, 1, false},           // Down on the last selects the first
      {"\"9\"", 1, 9, false},                 // a digit selects at once, without Enter
      {"\"0\" \"x\" F1 Enter", 4, 4, false},  // 0, letters and other keys are ignored
      {"Up Up Up", 1, 10, false},             // still waiting at the end: 10 is highlighted
      {"Down Esc", 2, 3, true},               // Esc keeps the highlighted entry
      {"Key(0,104) Enter", 5, 4, false},      // Alt+F1 upper-cased is Up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A new console for each case, so that neither unread keys nor the last case's highlight can
    // reach the next one.
    testing::HeadlessConsole run;
    MakeTable(2, 12);
    charts.BarColumnChoice = static_cast<int16_t>(c.start);
    cancelled = false;
    run.Type(c.keys);
    // The result is not checked, because the "Up Up Up" case is meant to end while the selection
    // is still waiting.
    run.RunUntilKeysUsedUp(
        [&] { cancelled = SelectBarColumn(run.console, table, charts) == Selection::kCancelled; });
    EXPECT_EQ(charts.BarColumnChoice, c.choice);
    EXPECT_EQ(cancelled, c.cancelled);
    // The highlight follows the choice: entries from row 7.
    EXPECT_EQ(AttributeAt(run.console, 6 + c.choice, 35), kHighlight);
    // With choice 1, row 7 is itself the highlighted entry and cannot have the normal colour.
    if (c.choice != 1) {
      EXPECT_EQ(AttributeAt(run.console, 7, 35), kEntry);
    }
  }
}

// The digit is first drawn in column 46. After a move it is rewritten right-aligned in two places,
// so with 7 columns the 4 lands in column 47 and column 46 is blank.
TEST_F(SelectionTest, TheNumberAfterTheSignMovesRightWhenItIsRewrittenForSixToNineColumns) {
  MakeTable(2, 7);
  charts.BarColumnChoice = 3;
  // Without keys the selection is left waiting, which shows the line as first drawn. The choice is
  // still 3, so the next run starts there and one Down gives 4.
  ASSERT_FALSE(SelectBar(""));
  EXPECT_EQ(RowText(h.console, 15, 36, 48), "1 to 7 \u2550\u25BA 3  ");
  ASSERT_TRUE(SelectBar("Down Enter"));
  EXPECT_EQ(RowText(h.console, 15, 36, 48), "1 to 7 \u2550\u25BA  4 ");
  // Two-digit numbers of longer lists stay in place.
  MakeTable(2, 12);
  charts.BarColumnChoice = 9;
  ASSERT_TRUE(SelectBar("Down Enter"));
  EXPECT_EQ(RowText(h.console, 20, 36, 48), "1 to 12 \u2550\u25BA 10");
  EXPECT_EQ(RowText(h.console, 16, 34, 45), " 10. Col 10 ");
  EXPECT_EQ(AttributeAt(h.console, 16, 35), kHighlight);
}

TEST_F(SelectionTest, PieColumnScreenOfTwelveColumns) {
  MakeTable(2, 12);
  charts.PieColumnChoice = 11;
  h.Type("Down");
  // Down moves from 11 to 12 and no Enter follows, so the screen is compared while the selection
  // is still open.
  ASSERT_FALSE(h.RunUntilKeysUsedUp(
      [&] { cancelled = SelectPieColumn(h.console, table, charts) == Selection::kCancelled; }));
  EXPECT_EQ(charts.PieColumnChoice, 12);
  EXPECT_TRUE(
      testing::MatchesGolden("chart_pie_column_selection.txt", testing::DumpScreen(h.console)));
}

// With one column there is nothing to ask: both calls return without a key, set the choice to 1
// even from 5 or 0, and leave the cells as they were. The border is still set to 8.
TEST_F(SelectionTest, OneColumnIsChosenWithoutAScreen) {
  MakeTable(3, 1);
  charts.BarColumnChoice = 5;
  charts.PieColumnChoice = 0;
  const auto before = h.console.cells();
  ASSERT_TRUE(SelectBar(""));
  cancelled = SelectPieColumn(h.console, table, charts) == Selection::kCancelled;
  EXPECT_EQ(charts.BarColumnChoice, 1);
  EXPECT_EQ(charts.PieColumnChoice, 1);
  EXPECT_EQ(h.console.cells(), before);
  EXPECT_EQ(h.console.state().border, 8);
}

// The bar and pie charts keep separate choices. Enter alone confirms the remembered 2, highlighted
// on row 9 + 2 = 11, and the bar's 1 is untouched.
TEST_F(SelectionTest, PieColumnScreenRemembersItsOwnChoice) {
  MakeTable(3, 3);
  charts.BarColumnChoice = 1;
  charts.PieColumnChoice = 2;
  h.Type("Enter");
  cancelled = SelectPieColumn(h.console, table, charts) == Selection::kCancelled;
  EXPECT_EQ(charts.PieColumnChoice, 2);
  EXPECT_EQ(charts.BarColumnChoice, 1);
  EXPECT_EQ(RowText(h.console, 6, 18, 61), std::string(kPieColumnHeading));
  EXPECT_EQ(AttributeAt(h.console, 11, 35), kHighlight);
}

// Five rows give the wedges a to e. A letter in range selects at once in either case; f lies past
// the end and is ignored, so Enter then takes the entry still highlighted, a.
TEST_F(SelectionTest, WedgeLettersInEitherCase) {
  struct Case {
    const char* keys;
    int choice;
  };
  const Case cases[] = {
      {"\"c\"", 3}, {"\"E\"", 5}, {"\"f\" \"F\" Enter", 1}, {"Up Enter", 5}, {"\"a\"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::HeadlessConsole run;
    MakeTable(5, 2);
    int16_t choice = 1;
    cancelled = false;
    run.Type(c.keys);
    ASSERT_TRUE(run.RunUntilKeysUsedUp([&] {
      // The result goes into the variable passed in, here a local one, and not into a field of
      // charts.
      cancelled = ChooseFromList(run.console, table, choice, 6, ListEntries::kWedges) ==
                  Selection::kCancelled;
    }));
    EXPECT_EQ(choice, c.choice);
    EXPECT_FALSE(cancelled);
    // For choice 1, row 10 is the highlighted row, so the check of a row returned to normal would
    // fail.
    if (c.choice != 1) {
      // Highlighted at row choice + 9, the letter after the sign at row 16, column 46.
      EXPECT_EQ(RowText(run.console, 9 + c.choice, 35, 40),
                std::string(1, static_cast<char>('a' + c.choice - 1)) + ") Row");
      EXPECT_EQ(AttributeAt(run.console, 9 + c.choice, 35), kHighlight);
      EXPECT_EQ(RowText(run.console, 16, 46, 46),
                std::string(1, static_cast<char>('a' + c.choice - 1)));
      EXPECT_EQ(AttributeAt(run.console, 10, 35), kEntry) << "a) un-highlighted";
    }
  }
}

}  // namespace
}  // namespace veldrix::charts
