// The grid editor's moves as a table: position and key to the next position.
#include "keyboard_table/grid_moves.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/test_keys.h"

namespace veldrix::keyboard_table {
namespace {

using testing::Char;
using testing::Key;

// The keyboard table: 13 rows, 13 columns, a window of 6 rows, every column a stop.
GridBounds Keyboard() {
  // Fourteen flags for 13 columns, so that a column number counted from 1 can be used directly as
  // the index.
  return GridBounds{13, 13, 6, std::vector<bool>(14, true)};
}

// The field cursor defaults to 3 so that a move which resets it to 1 can be told from a key that
// leaves it alone.
GridPosition At(int row, int column, int field_cursor = 3) {
  GridPosition p;
  p.FirstShownRow = 1;
  p.FirstShownCharacter = 1;
  p.CurrentRow = row;
  p.CurrentColumn = column;
  p.FieldCursor = field_cursor;
  return p;
}

TEST(GridMoves, KeysToCells) {
  struct Case {
    const char* name;
    GridPosition from;
    platform::PcKey key;
    int row, column, field_cursor;
    // True for a jump back to the start, which resets the view as well as the cell. Ctrl+PgUp is
    // the one key here that expects it.
    bool reopened;
  };
  // Enter at (2, 13) goes on to (3, 1), but at (13, 13) it goes to (1, 2), because (1, 1) is not a
  // stop. PgDn from row 2 gives 2 + 6 = 8. PgUp from row 4 would give -2 and stops at row 1.
  const Case cases[] = {
      {"enter goes right", At(2, 3), Char('\r'), 2, 4, 1, false},
      {"enter at the row's end wraps to its label", At(2, 13), Char('\r'), 3, 1, 1, false},
      {"enter at the last cell goes back to the first label", At(13, 13), Char('\r'), 1, 2, 1,
       false},
      {"tab goes left", At(2, 3), Char('\t'), 2, 2, 1, false},
      {"tab at the first label goes to the last cell", At(1, 2), Char('\t'), 13, 13, 1, false},
      {"up at the top wraps", At(1, 5), Key("Up"), 13, 5, 1, false},
      {"up in the label column keeps off row 1", At(2, 1), Key("Up"), 13, 1, 1, false},
      {"down wraps to row 1", At(13, 5), Key("Down"), 1, 5, 1, false},
      {"pgdn moves a window", At(2, 5), Key("PgDn"), 8, 5, 1, false},
      {"pgup stops at row 1", At(4, 5), Key("PgUp"), 1, 5, 1, false},
      {"less-than goes to the row's label", At(4, 5), Char('<'), 4, 1, 1, false},
      {"greater-than goes to the row's last cell", At(4, 5), Char('>'), 4, 13, 1, false},
      {"ctrl+pgdn goes to the last cell", At(4, 5), Key("Ctrl+PgDn"), 13, 13, 1, false},
      {"ctrl+pgup goes back to the start", At(9, 5), Key("Ctrl+PgUp"), 1, 2, 1, true},
      {"another key keeps the cell and the field cursor", At(4, 5), Key("F1"), 4, 5, 3, false},
  };
  for (const Case& c : cases) {
    // The bounds and the starting position fully decide the result, so no console is needed and
    // the cases do not affect each other.
    const GridStep step = NextGridPosition(Keyboard(), c.from, c.key);
    EXPECT_EQ(step.position.CurrentRow, c.row) << c.name;
    EXPECT_EQ(step.position.CurrentColumn, c.column) << c.name;
    EXPECT_EQ(step.position.FieldCursor, c.field_cursor) << c.name;
    EXPECT_EQ(step.reopened, c.reopened) << c.name;
  }
}

TEST(GridMoves, OpeningSkipsColumnsThatAreNotShown) {
  GridBounds bounds = Keyboard();
  // Opening normally lands on column 2, the first label. With that stop switched off, it has to go
  // on to column 3.
  bounds.stops[2] = false;
  const GridPosition opened = OpenGridPosition(bounds, GridPosition{});
  EXPECT_EQ(opened.CurrentRow, 1);
  EXPECT_EQ(opened.CurrentColumn, 3);
  EXPECT_EQ(opened.FirstShownRow, 1);
  EXPECT_EQ(opened.FirstShownCharacter, 1);
}

}  // namespace
}  // namespace veldrix::keyboard_table
