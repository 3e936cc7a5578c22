// The browse view's cursor and block as key sequences through the pure steps.
#include "table_dialogs/browse_moves.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace veldrix::table_dialogs {
namespace {

// What a run of keys leaves behind: the last state, the number of refused keys, and the key that
// ended the browse, or 0 while it is still going on.
struct KeyRun {
  BrowseState state;
  int buzzes = 0;
  int exit_key = 0;
};

// Keys by their first letter: U D L R, E Enter, X Esc, O any other key.
KeyRun Play(int rows, int columns, bool import_mode, std::string_view keys) {
  // Only the size and the mode are set; the cursor, the block and the anchor start from the
  // defaults of BrowseState, which puts the cursor on (0,0).
  KeyRun run;
  run.state.rows = rows;
  run.state.columns = columns;
  run.state.import_mode = import_mode;
  for (char k : keys) {
    // Blanks only group the keys for the reader and never reach the step function.
    if (k == ' ') continue;
    // Letters without a case below, such as O, stay kOther.
    BrowseKey key = BrowseKey::kOther;
    switch (k) {
      case 'U':
        key = BrowseKey::kUp;
        break;
      case 'D':
        key = BrowseKey::kDown;
        break;
      case 'L':
        key = BrowseKey::kLeft;
        break;
      case 'R':
        key = BrowseKey::kRight;
        break;
      case 'E':
        key = BrowseKey::kEnter;
        break;
      case 'X':
        key = BrowseKey::kEsc;
        break;
    }
    BrowseStep step = NextBrowseState(run.state, key);
    // Each step returns a whole new state, which has to be stored before the next key or the moves
    // would not add up.
    run.state = step.state;
    if (step.buzz) ++run.buzzes;
    if (step.exit_key != 0) {
      run.exit_key = step.exit_key;
      // Keys after the one that ends the browse are not played, so a case shows the state exactly
      // as it was at the exit.
      break;
    }
  }
  return run;
}

// One key sequence and what must hold after it. The block is given as top, left, bottom, right,
// and past_end means the cursor stands behind the last column while column still names that last
// one.
struct Case {
  const char* what;
  int rows, columns;
  bool import_mode;
  const char* keys;
  int row, column;
  bool past_end;
  table::TableBlock block;
  int buzzes;
  int exit_key;
};

// With an anchor, the block's right column is the one left of the cursor. "DDRE RRD E" anchors at
// (2,1) and moves to (3,3), which gives {2,1,3,2}. Past the end the last column is inside as well,
// so "DRE RR R" gives a right column of 3. Moving back onto the anchor column leaves right one
// below left, as in {1,2,1,1}, an empty block, except in column 0, where right stops at 0.
// Straight after the anchor the block is the anchor cell itself.
TEST(BrowseMoves, KeySequences) {
  const Case cases[] = {
      // Browse mode: only Left, Right and Esc act.
      {"browse ignores Up, Down, Enter", 4, 8, false, "D U E D", 0, 0, false, {}, 0, 0},
      {"browse: Left on the labels buzzes", 4, 8, false, "L", 0, 0, false, {}, 1, 0},
      {"browse: Right to the last column, once more buzzes",
       4,
       8,
       false,
       "RRRRRRRR R",
       0,
       8,
       false,
       {},
       1,
       0},
      {"browse: Esc", 4, 8, false, "RR X", 0, 2, false, {}, 0, kExitEsc},
      // Import mode before the anchor: the block's bottom follows the cursor row.
      {"before the anchor: Up on row 0 buzzes", 4, 3, true, "U", 0, 0, false, {}, 1, 0},
      {"before the anchor: Down on the last row buzzes",
       2,
       3,
       true,
       "DD D",
       2,
       0,
       false,
       {0, 0, 2, 0},
       1,
       0},
      {"before the anchor: Right on the last column buzzes",
       2,
       3,
       true,
       "RRR R",
       0,
       3,
       false,
       {},
       1,
       0},
      {"before the anchor: Up follows", 4, 3, true, "DDD U", 2, 0, false, {0, 0, 2, 0}, 0, 0},
      // Import mode with the anchor.
      {"anchor (2,1), Right twice, Down, Enter",
       4,
       3,
       true,
       "DDRE RRD E",
       3,
       3,
       false,
       {2, 1, 3, 2},
       0,
       kExitEnter},
      {"anchor (1,1): Left buzzes, Up buzzes",
       4,
       3,
       true,
       "DRE L U",
       1,
       1,
       false,
       {1, 1, 1, 1},
       2,
       0},
      {"Enter right after the anchor: the anchor cell alone",
       4,
       3,
       true,
       "DRE E",
       1,
       1,
       false,
       {1, 1, 1, 1},
       0,
       kExitEnter},
      {"Right from the last column goes past the end",
       4,
       3,
       true,
       "DRE RR R",
       1,
       3,
       true,
       {1, 1, 1, 3},
       0,
       0},
      {"past the end a second Right buzzes",
       4,
       3,
       true,
       "DRE RRR R",
       1,
       3,
       true,
       {1, 1, 1, 3},
       1,
       0},
      {"Left from past the end takes the last column out",
       4,
       3,
       true,
       "DRE RRR L",
       1,
       3,
       false,
       {1, 1, 1, 2},
       0,
       0},
      {"Left back onto the anchor column leaves an empty block",
       4,
       3,
       true,
       "DRRE R L",
       1,
       2,
       false,
       {1, 2, 1, 1},
       0,
       0},
      {"anchor in column 0: the right column never goes below 0",
       4,
       3,
       true,
       "DE R L",
       1,
       0,
       false,
       {1, 0, 1, 0},
       0,
       0},
      {"Up inside the block shrinks it", 4, 3, true, "E DDD U", 2, 0, false, {0, 0, 2, 0}, 0, 0},
      {"anchor on the last column: past the end, Left is refused there",
       4,
       3,
       true,
       "RRRE R L",
       0,
       3,
       true,
       {0, 3, 0, 3},
       1,
       0},
      {"Esc keeps the block so far", 4, 3, true, "DE RD X", 2, 1, false, {1, 0, 2, 0}, 0, kExitEsc},
  };
  // The cases share one loop, so each message carries c.what; without it a failure would not tell
  // which sequence broke.
  for (const Case& c : cases) {
    KeyRun run = Play(c.rows, c.columns, c.import_mode, c.keys);
    EXPECT_EQ(run.state.row, c.row) << c.what;
    EXPECT_EQ(run.state.column, c.column) << c.what;
    EXPECT_EQ(run.state.past_end, c.past_end) << c.what;
    EXPECT_EQ(run.state.block, c.block)
        << c.what << ": block " << run.state.block.top << "," << run.state.block.left << ","
        << run.state.block.bottom << "," << run.state.block.right;
    EXPECT_EQ(run.buzzes, c.buzzes) << c.what;
    EXPECT_EQ(run.exit_key, c.exit_key) << c.what;
  }
}

// Five data columns are in view, so the first one is the cursor column minus 4 but at least 1:
// column 5 gives 1, column 6 gives 2 and column 8 gives 4. It depends on the column alone, so the
// way back passes through the same values.
TEST(BrowseMoves, TheViewFollowsTheCursorFromColumnFive) {
  // Eight data columns: the first column in view after each Right, then each Left.
  KeyRun run = Play(3, 8, false, "");
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) {
    run.state = NextBrowseState(run.state, BrowseKey::kRight).state;
    first.push_back(FirstViewColumn(run.state));
  }
  EXPECT_EQ(first, (std::vector<int>{1, 1, 1, 1, 1, 2, 3, 4}));
  // The state carries over from the first loop, so the Lefts start on column 8 and the first one
  // lands on 7.
  first.clear();
  for (int i = 0; i < 8; ++i) {
    run.state = NextBrowseState(run.state, BrowseKey::kLeft).state;
    first.push_back(FirstViewColumn(run.state));
  }
  EXPECT_EQ(first, (std::vector<int>{3, 2, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(run.state.column, 0);
}

TEST(BrowseMoves, HighlightRunsFromTheAnchorToLeftOfTheCursor) {
  // Anchor (1,1), two Rights, one Down: rows 1-2, columns 1-2 lit; the cursor's column is not.
  KeyRun run = Play(4, 4, true, "DRE RRD");
  // The picture has a character for each cell, labels included, so its first line and first column
  // stand for row 0 and column 0.
  std::ostringstream lit;
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c <= 4; ++c) lit << (IsHighlighted(run.state, r, c) ? '#' : '.');
    lit << '\n';
  }
  // The cursor is on (2,3), so column 3 stays dark even in the rows of the block.
  EXPECT_EQ(lit.str(), ".....\n.##..\n.##..\n.....\n.....\n");
  // Right after the anchor nothing is lit; past the end the last column is.
  EXPECT_FALSE(IsHighlighted(Play(4, 4, true, "DRE").state, 1, 1));
  // Four Rights reach column 4, the last one; Enter anchors there and one more Right goes past the
  // end, which lights (0,4). For the case above, the highlight differs from the block: the block
  // already holds the anchor cell, but nothing is lit.
  EXPECT_TRUE(IsHighlighted(Play(4, 4, true, "RRRRE R").state, 0, 4));
}

}  // namespace
}  // namespace veldrix::table_dialogs
