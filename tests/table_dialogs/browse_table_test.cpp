// The table view on the screen: backdrop, browse and import mode, scrolling of wide tables.
#include "table_dialogs/browse_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"
#include "table_dialogs/table_view.h"

namespace veldrix::table_dialogs {
namespace {

using testing::AttributeAt;
using testing::HeadlessConsole;
using testing::RowText;

// Every cell different, so that a misplaced column or row shows.
table::TableState MakeTable(int rows, int columns, const std::string& title = "Quarterly Sales") {
  // A value is its row times 100 plus its column, so row 3, column 3 reads "303". The file name is
  // padded with blanks to twelve characters.
  return testing::TableBuilder(rows, columns)
      .Title(title)
      .ColumnLabels("Col ")
      .RowLabels("Row ")
      .Values([](int r, int c) { return std::to_string(r * 100 + c); })
      .Active()
      .FileName("SALES.VEL   ");
}

// GETKEY drops keys typed before it asks, so every key waits for its turn.
std::string OneByOne(std::string_view keys) {
  // Puts a Wait(1) before each key: "Right Down" becomes "Wait(1) Right Wait(1) Down ".
  std::string script;
  size_t start = 0;
  while (start < keys.size()) {
    size_t end = keys.find(' ', start);
    // The last key has no blank after it; taking the end of the text instead moves start beyond
    // the size and ends the loop.
    if (end == std::string_view::npos) end = keys.size();
    // Two blanks in a row give an empty piece, which must not turn into a wait without a key.
    if (end > start) script += "Wait(1) " + std::string(keys.substr(start, end - start)) + " ";
    start = end + 1;
  }
  return script;
}

// Runs a whole browse in its constructor, so a test only states the table, the mode and the keys,
// then looks at the screen, the cursor and the selection that are left.
struct Browse {
  HeadlessConsole h;
  table::TableState state;
  BrowseSelection selection;
  int top = 0;
  bool returned = false;

  Browse(table::TableState table, bool import_mode, std::string_view keys)
      : state(std::move(table)) {
    h.Type(OneByOne(keys));
    // The result is true when BrowseTable came back by itself and false when the keys ran out
    // while it was still waiting, which is how the tests look at a screen in the middle of a
    // browse.
    returned = h.RunUntilKeysUsedUp([&] {
      top = TableViewBackdrop(h.console, state);
      // The table area starts four rows below the frame's top. The column labels follow at top +
      // 6, the row that Line(0) reads.
      BrowseTable(h.console, state, top + 4, import_mode, selection);
    });
  }
  const platform::Cursor& cursor() const { return h.machine.text.last_cursor; }
  // The text of a table row's line, from the label slot to column 78.
  std::string Line(int table_row) const { return RowText(h.console, top + 6 + table_row, 4, 78); }
};

// The frame ends at top + rows + 10. Nine rows from top 5 end on row 24; a tenth row would push
// the edge to row 25, so from there on the frame starts on row 1 and twelve rows end on row 23.
TEST(TableViewBackdrop, FrameStartsHigherForMoreThanNineRows) {
  for (auto [rows, top] : {std::pair{9, 5}, std::pair{10, 1}, std::pair{1, 5}, std::pair{12, 1}}) {
    HeadlessConsole h;
    table::TableState state = MakeTable(rows, 2);
    EXPECT_EQ(TableViewBackdrop(h.console, state), top) << rows << " rows";
    EXPECT_EQ(RowText(h.console, top, 1, 1), "╔") << rows << " rows";
    EXPECT_EQ(RowText(h.console, top + rows + 10, 80, 80), "╝") << rows << " rows";
    EXPECT_EQ(h.machine.text.last_border, 0);  // not shown yet
    EXPECT_EQ(h.console.state().border, 8);
  }
}

TEST(TableViewBackdrop, FileNameCentredWithHalvesToEven) {
  // 36 - L/2: L 12 gives 30, L 9 gives 31.5 -> 32, L 7 gives 32.5 -> 32.
  for (auto [name, column] :
       {std::pair{"SALES.VEL   ", 30}, std::pair{"SALES.VEL", 32}, std::pair{"ABC.VEL", 32}}) {
    HeadlessConsole h;
    table::TableState state = MakeTable(2, 2);
    state.ActiveFileName = name;
    TableViewBackdrop(h.console, state);
    // The text starts with a blank, so the expected column is the place of that blank, not of the
    // F.
    std::string expected = std::string(" File:  ") + name + " ";
    EXPECT_EQ(RowText(h.console, 6, column, column + static_cast<int>(expected.size()) - 1),
              expected)
        << name;
    EXPECT_EQ(AttributeAt(h.console, 6, column), 15) << name;
  }
}

// A table that fits has nothing to scroll: Right, Down, Enter and a letter are passed over without
// a buzz, and only Esc ends the wait.
TEST(BrowseTable, NarrowTableShowsEverythingAndWaitsForEsc) {
  Browse b(MakeTable(3, 3), false, "Right Down Enter \"q\" Esc");
  EXPECT_TRUE(b.returned);
  EXPECT_TRUE(b.h.machine.speaker.cues.empty());
  EXPECT_EQ(b.selection.BrowseExitKey, 0);  // left as it was
  // Slots are 13 columns wide and Line starts at the label slot, so slot 1 is at offset 13 and
  // slot 3 at offset 39.
  EXPECT_EQ(b.Line(0).substr(13, 5), "Col 1");
  EXPECT_EQ(b.Line(3).substr(0, 5), "Row 3");
  EXPECT_EQ(b.Line(3).substr(39, 3), "303");
  // No scrolling hint for a table that fits.
  EXPECT_EQ(RowText(b.h.console, 23, 3, 78), std::string(76, ' '));
}

// Eight Rights reach column 8 and the ninth is refused, so exactly one buzz is expected. The
// cursor stays on the label row, since Up and Down do nothing outside import mode.
TEST(BrowseTable, BrowseScreenOfAWideTableScrolledToItsEnd) {
  table::TableState table = MakeTable(9, 8);
  Browse b(std::move(table), false, "Right Right Right Right Right Right Right Right Right");
  EXPECT_FALSE(b.returned);
  EXPECT_EQ(b.h.machine.speaker.cues.size(), 1u);  // the ninth Right
  EXPECT_EQ(b.cursor().row, b.top + 6);
  // Screen column 69 is slot 5: 4 + 13 * 5.
  EXPECT_EQ(b.cursor().column, 69);
  EXPECT_TRUE(
      testing::MatchesGolden("table_browse_wide_scrolled", testing::DumpScreen(b.h.console)));
}

// From column 5 on, the cursor stays in slot 5 and the columns move under it. Six Rights show
// columns 2 to 6. Two Lefts from there lead to column 4, where the view is back at column 1 and
// the cursor stands at 4 + 13 * 4 = 56.
TEST(BrowseTable, WideTableScrollsOneColumnAtATime) {
  struct Case {
    const char* keys;
    std::string slots;  // the column labels in slots 1 to 5
    int cursor_column;
  };
  const Case cases[] = {
      {"Right Right Right Right Right", "Col 1 Col 2 Col 3 Col 4 Col 5", 69},
      {"Right Right Right Right Right Right", "Col 2 Col 3 Col 4 Col 5 Col 6", 69},
      {"Right Right Right Right Right Right Right Right Left", "Col 3 Col 4 Col 5 Col 6 Col 7", 69},
      {"Right Right Right Right Right Right Left Left", "Col 1 Col 2 Col 3 Col 4 Col 5", 56},
  };
  for (const Case& c : cases) {
    Browse b(MakeTable(4, 8), false, c.keys);
    std::string slots;
    for (int slot = 1; slot <= 5; ++slot)
      slots += (slot > 1 ? " " : "") + b.Line(0).substr(13 * slot, 5);
    EXPECT_EQ(slots, c.slots) << c.keys;
    EXPECT_EQ(b.cursor().column, c.cursor_column) << c.keys;
    EXPECT_EQ(b.Line(2).substr(0, 5), "Row 2") << c.keys;
  }
}

// Unlike a narrow table, which leaves BrowseExitKey alone, a wide one reports Esc. The Down before
// it is ignored and must not end the browse.
TEST(BrowseTable, EscOnAWideTableSetsTheExitKey) {
  Browse b(MakeTable(4, 8), false, "Right Down Esc");
  EXPECT_TRUE(b.returned);
  EXPECT_EQ(b.selection.BrowseExitKey, kExitEsc);
}

// With eight rows the orientation goes onto row 25; seven rows leave that line without it.
TEST(BrowseTable, BottomLineTellsTheOrientationForMoreThanSevenRows) {
  table::TableState table = MakeTable(8, 2);
  table.TableExchanged = true;
  Browse exchanged(std::move(table), false, "");
  const std::string exchanged_line =
      "\xB5 Row and column values have been exchanged in memory. \xC6";
  // RowBytes reads the raw screen bytes, one for each column, so the size of the expected text
  // gives the last column directly. RowText would turn the two frame characters into longer
  // sequences.
  EXPECT_EQ(
      testing::RowBytes(exchanged.h.console, 25, 13, 12 + static_cast<int>(exchanged_line.size())),
      exchanged_line);
  Browse original(MakeTable(8, 2), false, "");
  const std::string original_line = "\xB5 Row and column values match the original table. \xC6";
  EXPECT_EQ(
      testing::RowBytes(original.h.console, 25, 16, 15 + static_cast<int>(original_line.size())),
      original_line);
  Browse few(MakeTable(7, 2), false, "");
  EXPECT_EQ(RowText(few.h.console, 25, 13, 68).find("Row and column"), std::string::npos);
}

// No final Enter is typed, so the browse is still waiting and the screen shows the block while it
// is being marked.
TEST(BrowseTable, ImportScreenWithAHighlightedBlock) {
  // Anchor on (1,1), two Rights and a Down: rows 1-2 of columns 1-2 lit.
  Browse b(MakeTable(4, 3), true, "Down Right Enter Right Right Down");
  EXPECT_FALSE(b.returned);
  EXPECT_EQ(b.cursor().shape_start, 5);
  EXPECT_EQ(b.cursor().shape_end, 7);
  // The cursor is on table column 3, at 4 + 13 * 3 = 43, one slot to the right of the lit cells.
  EXPECT_EQ(b.cursor().column, 43);
  EXPECT_TRUE(
      testing::MatchesGolden("table_browse_import_block", testing::DumpScreen(b.h.console)));
}

// The first Enter sets the anchor and the second one ends the browse. In the third case the anchor
// is in column 0 of a three-column table: three Rights reach column 3 and the fourth goes past the
// end, which takes column 3 into the block. Esc returns the block marked so far, so a caller has
// to look at BrowseExitKey to tell the two endings apart.
TEST(BrowseTable, ImportModeGivesTheBlockAndTheEndingKey) {
  struct Case {
    const char* keys;
    table::TableBlock block;
    int exit_key;
  };
  const Case cases[] = {
      {"Down Down Right Enter Right Right Down Enter", {2, 1, 3, 2}, kExitEnter},
      {"Down Right Enter Enter", {1, 1, 1, 1}, kExitEnter},
      {"Enter Right Right Right Right Enter", {0, 0, 0, 3}, kExitEnter},
      {"Down Enter Right Esc", {1, 0, 1, 0}, kExitEsc},
  };
  for (const Case& c : cases) {
    Browse b(MakeTable(4, 3), true, c.keys);
    EXPECT_TRUE(b.returned) << c.keys;
    EXPECT_EQ(b.selection.ImportBlock, c.block) << c.keys;
    EXPECT_EQ(b.selection.BrowseExitKey, c.exit_key) << c.keys;
  }
}

TEST(BrowseTable, ImportModeStartsWithAFreshBlock) {
  HeadlessConsole h;
  table::TableState state = MakeTable(4, 3);
  // A block and an exit key as an earlier import would leave them. Esc before any anchor must not
  // hand the old block back.
  BrowseSelection selection{{2, 1, 3, 2}, kExitEnter};
  h.Type(OneByOne("Esc"));
  // No backdrop is drawn here, so the row is given directly: a four-row table has its frame at 5,
  // and 5 + 4 is 9.
  BrowseTable(h.console, state, 9, true, selection);
  EXPECT_EQ(selection.ImportBlock, table::TableBlock{});
  EXPECT_EQ(selection.BrowseExitKey, kExitEsc);
}

TEST(BrowseTable, PastTheEndInTheLastSlot) {
  // Seven columns, cursor on column 7 (slot 5) with the anchor set on column 6: Right puts the
  // cursor on column 79 and lights column 7; Left takes it back out.
  Browse past(MakeTable(3, 7), true, "Down Right Right Right Right Right Right Enter Right Right");
  // A sixth slot would start at 4 + 13 * 6 = 82, off the 80-column screen, so the cursor goes to
  // column 79.
  EXPECT_EQ(past.cursor().column, 79);
  EXPECT_EQ(past.h.machine.speaker.cues.size(), 0u);
  // Table row 1, where the Down put the anchor: the labels are on top + 6 and the first data row
  // is one below.
  const int row = past.top + 7;
  EXPECT_EQ(AttributeAt(past.h.console, row, 56), 112);  // column 6
  EXPECT_EQ(AttributeAt(past.h.console, row, 69), 112);  // column 7
  EXPECT_EQ(RowText(past.h.console, row, 79, 79), " ");

  Browse back(MakeTable(3, 7), true,
              "Down Right Right Right Right Right Right Enter Right Right Right Left");
  // The third Right finds the cursor already past the end and buzzes. The Left then puts it back
  // on column 7, which loses its highlight (112) and returns to the normal 14, while column 6
  // stays lit.
  EXPECT_EQ(back.h.machine.speaker.cues.size(), 1u);
  EXPECT_EQ(back.cursor().column, 69);
  EXPECT_EQ(AttributeAt(back.h.console, back.top + 7, 56), 112);
  EXPECT_EQ(AttributeAt(back.h.console, back.top + 7, 69), 14);
}

// With three columns the fourth slot is free on the screen, so the cursor can stand there, at 4 +
// 13 * 4 = 56. Only the anchor column is lit; column 2 at 30 keeps its normal colour.
TEST(BrowseTable, PastTheEndOfANarrowTableIsTheNextSlot) {
  Browse b(MakeTable(3, 3), true, "Down Right Right Right Enter Right");
  EXPECT_EQ(b.cursor().column, 56);
  EXPECT_EQ(AttributeAt(b.h.console, b.top + 7, 43), 112);
  EXPECT_EQ(AttributeAt(b.h.console, b.top + 7, 30), 14);
}

TEST(ListTable, OrientationLineUnderASmallTableThenTheBrowse) {
  struct Case {
    int exchanged;
    int column;
    std::string text;
  };
  const Case cases[] = {
      {false, 17, " Row and column values match the original table. "},
      {true, 15, " Row and column values have been exchanged in memory. "},
  };
  for (const Case& c : cases) {
    HeadlessConsole h;
    table::TableState state = MakeTable(3, 2);
    state.TableExchanged = c.exchanged;
    h.Type(OneByOne("Esc"));
    // The single Esc has to end the listing, so a true result also shows that no second key is
    // asked for.
    EXPECT_TRUE(h.RunUntilKeysUsedUp([&] { ListTable(h.console, state); }));
    // Row RowCount + top + 9 = 17, in the backdrop's bright white.
    EXPECT_EQ(RowText(h.console, 17, c.column, c.column + static_cast<int>(c.text.size()) - 1),
              c.text);
    EXPECT_EQ(AttributeAt(h.console, 17, c.column), 15);
    // The title is centred on column 41: 41 - 15 / 2 is 33.5, which rounds to 34.
    EXPECT_EQ(RowText(h.console, 9, 34, 48), "Quarterly Sales");
    EXPECT_EQ(RowText(h.console, 22, 32, 48), "═╡ Browse Data ╞═");
  }
}

// No key is typed, so ListTable must return before it draws or waits for anything.
TEST(ListTable, DoesNothingWithoutAnActiveTable) {
  HeadlessConsole h;
  table::TableState state = MakeTable(3, 2);
  state.TableActive = false;
  const std::string before = testing::DumpScreen(h.console);
  ListTable(h.console, state);
  EXPECT_EQ(testing::DumpScreen(h.console), before);
}

TEST(BrowseTable, LongTitleAndCellsRunOnUnclipped) {
  // A start left of column 1 runs on from the end of the row above: of the 90 letters, 5 stand
  // there, 80 fill the title's row and 5 spill into the next.
  table::TableState table = MakeTable(2, 2, std::string(90, 'T'));
  // The text has 31 characters for a slot of 13, so it reaches across the next two slots.
  table.ActiveTable.Cell(1, 1) = "A cell far longer than its slot";
  Browse b(std::move(table), false, "");
  // 41 - 45 = -4: the title starts five cells before column 1 of its row.
  EXPECT_EQ(RowText(b.h.console, b.top + 3, 76, 80), "TTTTT");
  EXPECT_EQ(RowText(b.h.console, b.top + 4, 1, 80), std::string(80, 'T'));
  EXPECT_EQ(RowText(b.h.console, b.top + 5, 1, 6), "TTTTT ");
  // The next column's cell is written over the long one, whose end stays.
  EXPECT_EQ(b.Line(1).substr(13, 31), "A cell far lo102r than its slot");
}

}  // namespace
}  // namespace veldrix::table_dialogs
