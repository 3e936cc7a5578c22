// The grid editor's moves, wraps and scrolling on the keyboard table's 13 x 13 layout.
#include "keyboard_table/grid_editor.h"

#include <gtest/gtest.h>

#include "keyboard_table/title_and_labels.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix::keyboard_table {
namespace {

// Drives the real grid editor with typed keys. The cells and the position last for the whole test,
// so a second Run reopens the editor where the first one left it, and several tests depend on
// that.
class Grid : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableGrid cells{13, 13};
  GridPosition pos;
  GridSettings settings = KeyboardGridSettings();

  // Opens the editor, types keys; Esc is added to leave.
  void Run(std::string_view keys) {
    h.Type(keys);
    h.Type("Esc");
    bool returned = h.RunUntilKeysUsedUp([&] { SSINPUT(h.console, settings, cells, pos); });
    // A failed ASSERT here ends only this helper. The calling test goes on with its own
    // expectations.
    ASSERT_TRUE(returned) << keys;
  }
  void StartAt(int row, int column) {
    // Starting from a fresh position also clears the field cursor and the last key of an earlier
    // run.
    pos = GridPosition{};
    pos.CurrentRow = row;
    pos.CurrentColumn = column;
    // Six rows fit on the screen, so the view starts at row 1 or at row 8, the latter showing rows
    // 8 to 13. Use start rows 1 to 6 or 8 to 13, so that the cell is in view.
    pos.FirstShownRow = row <= 6 ? 1 : 8;
    pos.FirstShownCharacter = 1;
  }
  // The 70 screen columns that hold the column letters. Each table column takes 12 of them, ten
  // for the field and two for the gap.
  std::string Heading() { return testing::RowText(h.console, 9, 7, 76); }
};

TEST_F(Grid, FirstOpeningIsOnTheFirstColumnLabelWithColumnsAToFShown) {
  // With no keys of its own, the run consists of the added Esc, so this is the position the editor
  // chooses on opening.
  Run("");
  EXPECT_EQ(pos.CurrentRow, 1);
  EXPECT_EQ(pos.CurrentColumn, 2);
  EXPECT_EQ(pos.FirstShownRow, 1);
  EXPECT_EQ(pos.FirstShownCharacter, 1);
  EXPECT_EQ(pos.LastKey.ascii, 0x1b);
  EXPECT_EQ(Heading(),
            "A           B           C           D           E           F" + std::string(9, ' '));
  EXPECT_EQ(testing::RowText(h.console, 10, 1, 3), "  1");
  EXPECT_EQ(testing::RowText(h.console, 15, 1, 3), "  6");
  EXPECT_EQ(testing::RowText(h.console, 10, 7, 16), "[>>>><<<<]");
  EXPECT_EQ(cells.Cell(1, 1), kCornerMarker);
}

struct Move {
  const char* name;
  int row, column;
  const char* keys;
  int want_row, want_column;
};

// Cell (1, 1) holds the corner marker and is not a stop. Row 1 therefore begins at column 2, and
// column A, which is column 1, begins at row 2. This explains the pairs of cases that differ only
// by column. PgDn adds six rows and stops at the edge: 10 + 6 = 16 becomes 13. Only when already
// on the last row does it wrap.
const Move kMoves[] = {
    {"enter on the last cell wraps to the first label", 13, 13, "Enter", 1, 2},
    {"tab on the first label wraps to the last cell", 1, 2, "Tab", 13, 13},
    {"enter on the last label goes to row 2, column A", 1, 13, "Enter", 2, 1},
    {"tab on row 2, column A goes to the last label", 2, 1, "Tab", 1, 13},
    {"enter steps right", 4, 5, "Enter", 4, 6},
    {"up on row 2 in column A wraps to the last row", 2, 1, "Up", 13, 1},
    {"up on row 1 wraps to the last row", 1, 4, "Up", 13, 4},
    {"down on the last row in column A goes to row 2", 13, 1, "Down", 2, 1},
    {"down on the last row goes to row 1", 13, 3, "Down", 1, 3},
    {"pgdn on row 10 stops at the last row", 10, 4, "PgDn", 13, 4},
    {"pgdn on the last row goes to row 1", 13, 4, "PgDn", 1, 4},
    {"pgdn on the last row in column A goes to row 2", 13, 1, "PgDn", 2, 1},
    {"pgdn moves six rows", 2, 4, "PgDn", 8, 4},
    {"pgup on row 5 stops at row 1", 5, 4, "PgUp", 1, 4},
    {"pgup on row 5 in column A stops at row 2", 5, 1, "PgUp", 2, 1},
    {"pgup on row 1 goes to the last row", 1, 4, "PgUp", 13, 4},
    {"pgup on row 2 in column A goes to the last row", 2, 1, "PgUp", 13, 1},
    {"less-than on row 1 goes to column B", 1, 7, "\"<\"", 1, 2},
    {"less-than elsewhere goes to column A", 5, 7, "\"<\"", 5, 1},
    {"greater-than goes to column M", 5, 3, "\">\"", 5, 13},
    {"ctrl+pgdn goes to the last cell", 3, 3, "Ctrl+PgDn", 13, 13},
    {"ctrl+pgup goes to the first label", 9, 9, "Ctrl+PgUp", 1, 2},
};

TEST_F(Grid, MovesAndWraps) {
  for (const Move& m : kMoves) {
    // Needed for each case, since the position left by the previous move would otherwise be the
    // start of this one.
    StartAt(m.row, m.column);
    Run(m.keys);
    EXPECT_EQ(pos.CurrentRow, m.want_row) << m.name;
    EXPECT_EQ(pos.CurrentColumn, m.want_column) << m.name;
  }
}

TEST_F(Grid, CtrlPgUpAlsoResetsTheView) {
  // Row 9 starts with the view at row 8, so the first shown row really has to change.
  StartAt(9, 9);
  Run("Ctrl+PgUp");
  EXPECT_EQ(pos.FirstShownRow, 1);
  EXPECT_EQ(pos.FirstShownCharacter, 1);
}

TEST_F(Grid, VerticalMovesStartTheFieldAtItsFirstPosition) {
  StartAt(3, 3);
  Run("\"abc\" Up");
  // Up stored the cell and put the field cursor back to 1. Esc, tried below, leaves it behind the
  // last typed character.
  EXPECT_EQ(pos.FieldCursor, 1);
  EXPECT_EQ(cells.Cell(3, 3), "abc");
  StartAt(3, 3);
  Run("\"ab\"");
  EXPECT_EQ(pos.FieldCursor, 3);  // where Esc left it
}

TEST_F(Grid, MovingFromFToGScrollsSidewaysAndARowBelowBringsTheViewBack) {
  StartAt(1, 6);
  Run("Enter");
  EXPECT_EQ(pos.CurrentColumn, 7);
  // Column G begins at character 6 * 12 + 1 = 73 of the row. With character 15 shown first in
  // screen column 7, it starts at 7 + 73 - 15 = 65. Column C begins at character 25 and lands in
  // screen column 17.
  EXPECT_EQ(pos.FirstShownCharacter, 15);
  // Columns C to G are shown; G's field ends at screen column 74.
  EXPECT_EQ(Heading(), std::string(10, ' ') + "C           D           E           F           G" +
                           std::string(11, ' '));
  EXPECT_EQ(testing::RowText(h.console, 10, 65, 76), "            ");

  // Continues from G in row 1: four Tabs go back to C, and six Downs lead to row 7. One row has to
  // scroll away, so rows 2 to 7 are shown.
  Run("Tab Tab Tab Tab Down Down Down Down Down Down");
  EXPECT_EQ(pos.CurrentColumn, 3);
  EXPECT_EQ(pos.CurrentRow, 7);
  EXPECT_EQ(pos.FirstShownRow, 2);
  EXPECT_EQ(pos.FirstShownCharacter, 1);
  EXPECT_EQ(Heading().substr(0, 1), "A");
  EXPECT_EQ(testing::RowText(h.console, 10, 1, 3), "  2");
  EXPECT_EQ(testing::RowText(h.console, 15, 1, 3), "  7");
}

TEST_F(Grid, EscStoresTheFieldAndReopeningReturnsThereWithTheMarkerBack) {
  StartAt(4, 5);
  Run("\"12.5\"");
  EXPECT_EQ(cells.Cell(4, 5), "12.5");
  // Clearing also removes the corner marker. The position is kept outside the cells, which is how
  // the editor can return to (4, 5).
  cells.Clear();  // what E)rase does
  Run("");
  EXPECT_EQ(pos.CurrentRow, 4);
  EXPECT_EQ(pos.CurrentColumn, 5);
  EXPECT_EQ(cells.Cell(1, 1), kCornerMarker);
}

TEST_F(Grid, ALongCellRunsOnUntilTheNextColumnsText) {
  cells.Cell(2, 2) = "abcdefghijklmnop";
  cells.Cell(2, 3) = "x";
  Run("");
  // Column B starts at screen column 19 and column C at 31. The first 12 letters are shown in
  // full, x replaces the m, and "nop" stays, because C writes its own text and not blanks over the
  // rest of its field.
  EXPECT_EQ(testing::RowText(h.console, 11, 19, 35), "abcdefghijklxnop ");
}

}  // namespace
}  // namespace veldrix::keyboard_table
