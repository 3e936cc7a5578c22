// Placing a picked block of the active table into the keyboard table.
#include "keyboard_table/position_imported_data.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/test_keys.h"

namespace veldrix::keyboard_table {
namespace {

using testing::Key;

// Defined ahead of the case table, because objects in one source file are initialised in order and
// the table copies these values.
const platform::PcKey kUp = Key("Up"), kDown = Key("Down"), kLeft = Key("Left"),
                      kRight = Key("Right");

struct MoveCase {
  const char* name;
  table::TableBlock block;
  platform::PcKey key;
  bool allowed;
  table::TableBlock after;
};

// Blocks are given as top, left, bottom, right in the active table's numbering, where 0 is the
// label row or column and 12 the last data row. A block with row 0 may only go sideways, one with
// column 0 only up and down, and one with both cannot move. Down takes {1, 1, 2, 2} to {2, 1, 3,
// 2}, but is refused when bottom is already 12.
const MoveCase kMoveCases[] = {
    {"data block up from row 1", {1, 1, 2, 2}, kUp, false, {1, 1, 2, 2}},
    {"data block up", {2, 1, 3, 2}, kUp, true, {1, 1, 2, 2}},
    {"data block down", {1, 1, 2, 2}, kDown, true, {2, 1, 3, 2}},
    {"data block down from row 12", {11, 1, 12, 2}, kDown, false, {11, 1, 12, 2}},
    {"data block left from column 1", {1, 1, 2, 2}, kLeft, false, {1, 1, 2, 2}},
    {"data block right from column 12", {1, 11, 2, 12}, kRight, false, {1, 11, 2, 12}},
    {"data block right", {1, 1, 2, 2}, kRight, true, {1, 2, 2, 3}},
    {"label row block sideways", {0, 2, 1, 3}, kLeft, true, {0, 1, 1, 2}},
    {"label row block up", {0, 2, 1, 3}, kUp, false, {0, 2, 1, 3}},
    {"label row block down", {0, 2, 1, 3}, kDown, false, {0, 2, 1, 3}},
    {"label column block down", {2, 0, 3, 1}, kDown, true, {3, 0, 4, 1}},
    {"label column block right", {2, 0, 3, 1}, kRight, false, {2, 0, 3, 1}},
    {"label column block left", {2, 0, 3, 1}, kLeft, false, {2, 0, 3, 1}},
    {"both labels up", {0, 0, 2, 2}, kUp, false, {0, 0, 2, 2}},
    {"both labels down", {0, 0, 2, 2}, kDown, false, {0, 0, 2, 2}},
    {"both labels left", {0, 0, 2, 2}, kLeft, false, {0, 0, 2, 2}},
    {"both labels right", {0, 0, 2, 2}, kRight, false, {0, 0, 2, 2}},
};

TEST(ImportBlockMoves, TiesToTheLabelRowAndColumn) {
  for (const MoveCase& m : kMoveCases) {
    // The block is moved in place, so a copy is used and the case keeps its starting values.
    table::TableBlock block = m.block;
    // The two flags say whether the label row and the label column were picked, taken here from
    // the starting block.
    bool allowed = MoveImportBlock(block, m.block.top == 0, m.block.left == 0, m.key);
    EXPECT_EQ(allowed, m.allowed) << m.name;
    EXPECT_EQ(block, m.after) << m.name;
  }
}

class Position : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  table::TableGrid active;
  table::TableGrid kt{13, 13};
  std::string title;

  void SetUp() override {
    active.Replace(3, 3);
    active.Cell(0, 0) = "Sales";
    for (int r = 0; r <= 3; ++r) {
      for (int c = 0; c <= 3; ++c) {
        // Each cell names its own place, so a copied text such as "1,2" shows which cell it came
        // from. (0, 0) is left out because it holds the title.
        if (r || c) active.Cell(r, c) = std::to_string(r) + "," + std::to_string(c);
      }
    }
  }
  bool Run(table::TableBlock block, std::string_view keys) {
    h.Type(keys);
    // The target grid and the title are changed in place in the fixture. The result is false while
    // the screen still waits for a key.
    return h.RunUntilKeysUsedUp([&] { PositionImportedData(h.console, active, kt, block, title); });
  }
  int Buzzes() {
    int n = 0;
    // Counts the refused moves by the length of the cue's first tone.
    for (const auto& cue : h.machine.speaker.cues) n += cue[0].length == 2000;
    return n;
  }
};

TEST_F(Position, DataCellsLandOneRowAndColumnFurtherIn) {
  // Without this the differing titles would raise a question after Enter, and the run would stop
  // there.
  title = "Sales";  // equal titles: no question
  ASSERT_TRUE(Run({1, 1, 2, 2}, "Enter"));
  EXPECT_EQ(kt.Cell(2, 2), "1,1");
  EXPECT_EQ(kt.Cell(3, 3), "2,2");
  EXPECT_EQ(kt.Cell(1, 1), "");
  EXPECT_EQ(kt.Cell(4, 4), "");
}

TEST_F(Position, AMovedBlockCarriesItsCellsAndEmptyCellsEmptyTheirTargets) {
  title = "Sales";
  kt.Cell(3, 3) = "old";
  kt.Cell(9, 9) = "kept";
  active.Cell(1, 1) = "";
  // Right shifts the block to columns 2 and 3. Down, Up, Down leaves it one row lower, with its
  // top left at (2, 2). The target cells are then (3, 3) and (3, 4) of the keyboard table.
  ASSERT_TRUE(Run({1, 1, 1, 2}, "Right Down Up Down Enter"));
  EXPECT_EQ(kt.Cell(3, 3), "");  // active (1, 1) was empty
  EXPECT_EQ(kt.Cell(3, 4), "1,2");
  EXPECT_EQ(kt.Cell(9, 9), "kept");
  EXPECT_EQ(Buzzes(), 0);
}

TEST_F(Position, ALabelRowBlockMovesSidewaysAndNeverCopiesTheTitle) {
  title = "Sales";
  kt.Cell(1, 1) = "[>>>><<<<]";
  // The block takes in both label lines, so each of the four arrows is refused with a buzz, and
  // Enter copies it where it is.
  ASSERT_TRUE(Run({0, 0, 1, 1}, "Up Down Left Right Enter"));
  EXPECT_EQ(Buzzes(), 4);
  EXPECT_EQ(testing::RowText(h.console, 21, 3, 78),
            "Row and column labels were picked for import - You cannot move the highlight");
  // The title cell is skipped in the copy, which keeps the corner marker in place.
  EXPECT_EQ(kt.Cell(1, 1), "[>>>><<<<]");
  EXPECT_EQ(kt.Cell(1, 2), "0,1");
  EXPECT_EQ(kt.Cell(2, 1), "1,0");
  EXPECT_EQ(kt.Cell(2, 2), "1,1");
}

TEST_F(Position, TheMapShowsDataBlanksAndTheHighlight) {
  kt.Cell(1, 1) = "[>>>><<<<]";
  kt.Cell(2, 3) = "x";
  // Without Enter the screen is left open, so the map can be read with the block already moved.
  EXPECT_FALSE(Run({1, 1, 2, 2}, "Right"));
  // Keyboard row 1 is on screen row 5, and each column takes six places from column 3 on: four for
  // the cell and two blanks. The third column therefore starts at 15 and the thirteenth at 75. The
  // cell with the corner marker is shown as spaces, not as data.
  EXPECT_EQ(testing::RowText(h.console, 5, 3, 16), "      ____  __");
  EXPECT_EQ(testing::RowText(h.console, 6, 3, 20), "____  ____  DATA  ");
  EXPECT_EQ(testing::RowText(h.console, 17, 75, 78), "____");
  // After Right the block covers keyboard columns C and D of rows 2 and 3.
  EXPECT_EQ(testing::AttributeAt(h.console, 6, 9), 3);
  EXPECT_EQ(testing::AttributeAt(h.console, 6, 15), 112);
  EXPECT_EQ(testing::AttributeAt(h.console, 6, 20), 112);  // two blanks after C
  EXPECT_EQ(testing::AttributeAt(h.console, 6, 24), 112);
  EXPECT_EQ(testing::AttributeAt(h.console, 6, 25), 3);  // D is the last column: four wide
  EXPECT_EQ(testing::AttributeAt(h.console, 8, 15), 3);
  EXPECT_EQ(testing::RowText(h.console, 21, 11, 22), "Use -\u25ba \u2191 \u25c4- ");
  EXPECT_TRUE(testing::MatchesGolden("kbd_position_screen.txt", testing::DumpScreen(h.console)));
}

TEST_F(Position, TheTitleQuestion) {
  ASSERT_TRUE(Run({1, 1, 1, 1}, "Enter \"x\" Esc"));  // Esc answers no and still copies
  EXPECT_EQ(title, "");
  EXPECT_EQ(kt.Cell(2, 2), "1,1");
  // The half is rounded to the even number 2. Rounding it up would start the title in column 37.
  EXPECT_EQ(testing::RowText(h.console, 11, 38, 42), "Sales");  // 40 - round(2.5) = 38

  title = "Mine";
  ASSERT_TRUE(Run({1, 1, 1, 1}, "Enter \"y\""));
  EXPECT_EQ(title, "Sales");
  EXPECT_EQ(testing::RowText(h.console, 7, 23, 57), "Your Keyboard Data Table is Titled:");
  EXPECT_EQ(testing::RowText(h.console, 9, 38, 41), "Mine");
}

TEST_F(Position, EscAndTheTitleCellAloneChangeNothing) {
  auto before = h.console.cells();
  // A block of the title cell alone has nothing to place, so the call returns without waiting for
  // a key and without touching the screen.
  ASSERT_TRUE(Run({0, 0, 0, 0}, ""));
  EXPECT_EQ(h.console.cells(), before);
  // Esc while positioning gives up the whole import: no cell is copied and the title question is
  // not asked.
  ASSERT_TRUE(Run({1, 1, 2, 2}, "Esc"));
  EXPECT_EQ(kt, (table::TableGrid{13, 13}));
  EXPECT_EQ(title, "");
}

TEST_F(Position, AnEmptyBlockCopiesNoCell) {
  // Left is 3 and right is 2, so the block contains no column. The title question still comes, and
  // Y takes over the title.
  ASSERT_TRUE(Run({1, 3, 2, 2}, "Enter \"Y\""));
  EXPECT_EQ(kt, (table::TableGrid{13, 13}));
  EXPECT_EQ(title, "Sales");
}

}  // namespace
}  // namespace veldrix::keyboard_table
