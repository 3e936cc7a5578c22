// The Make Data Table menu: highlight, hot keys, its six commands and what it hands back.
#include "keyboard_table/make_data_table_menu.h"

#include <gtest/gtest.h>

#include "console/boxes.h"
#include "console/video.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "table_dialogs/table_view.h"

namespace veldrix::keyboard_table {
namespace {

class MakeDataTable : public ::testing::Test {
 protected:
  testing::HeadlessConsole h;
  KeyboardTableState state;
  table::TableState table;
  MakeDataTableResult result;

  void SetUp() override {
    h.console.slots().Init(5, 16384);
    // A stand-in for the Main Menu screen in slot 1.
    for (int row = 1; row <= 25; ++row) {
      console::PrintAt(h.console, {row, 1}, std::string(80, static_cast<char>(206)),
                       {console::Colour::kBlue, console::Colour::kCyan});
    }
    console::SaveScreen(h.console, 1);
  }
  bool Run(std::string_view keys) {
    h.Type(keys);
    return h.RunUntilKeysUsedUp([&] {
      result = MakeDataTableMenu(h.console, state, table, table_dialogs::PickTableBlock);
    });
  }
  int HighlightedRow() {
    for (int row = 11; row <= 16; ++row) {
      if (testing::AttributeAt(h.console, row, 31) == 112) return row;
    }
    return 0;
  }
  void MakeActiveTable() {
    table.ReplaceTable(2, 2);
    table.ActiveTable.Cell(0, 0) = "Imported";
    table.ActiveTable.Cell(1, 1) = "11";
    table.ActiveTable.Cell(2, 2) = "22";
    table.TableActive = true;
  }
};

TEST_F(MakeDataTable, ScreenOnEntry) {
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(HighlightedRow(), 11);
  EXPECT_TRUE(testing::MatchesGolden("kbd_menu_screen.txt", testing::DumpScreen(h.console)));
}

TEST_F(MakeDataTable, HighlightWrapsAndFollowsThePromptLetter) {
  EXPECT_FALSE(Run("Up"));
  EXPECT_EQ(HighlightedRow(), 16);
  EXPECT_EQ(testing::RowText(h.console, 19, 53, 53), "R");
  // This is a new menu starting at row 11 again, not a continuation: Up goes to row 16 and Down
  // wraps back.
  EXPECT_FALSE(Run("Up Down"));
  EXPECT_EQ(HighlightedRow(), 11);
  EXPECT_EQ(testing::RowText(h.console, 19, 53, 53), "K");
}

TEST_F(MakeDataTable, LeavingWithoutGraphs) {
  for (const char* keys : {"Esc", "\"r\"", "Up Enter"}) {
    // Set to true first, so that false afterwards proves the menu wrote it.
    result.CreateGraphsRequested = true;
    EXPECT_TRUE(Run(keys)) << keys;
    EXPECT_FALSE(result.CreateGraphsRequested) << keys;
    EXPECT_EQ(result.MainScreenStale, 0) << keys;
  }
}

TEST_F(MakeDataTable, CreateGraphsNeedsAnActiveTable) {
  // The notice does not end the menu, hence false. The hot key also moved the highlight to its
  // item in row 15.
  EXPECT_FALSE(Run("\"c\""));
  EXPECT_EQ(h.machine.speaker.cues.size(), 1u);  // the notice's beep
  // The notice lasts 36 ticks of 55 ms, which is 1980 ms.
  EXPECT_GE(h.machine.clock.NowMs(), 36 * 55);   // and its two seconds
  EXPECT_EQ(HighlightedRow(), 15);
  EXPECT_TRUE(Run("Esc"));
  EXPECT_FALSE(result.CreateGraphsRequested);

  MakeActiveTable();
  // With an active table the same key leaves the menu at once, so no Esc is needed.
  EXPECT_TRUE(Run("\"c\""));
  EXPECT_TRUE(result.CreateGraphsRequested);
  EXPECT_TRUE(result.MainScreenStale);
}

TEST_F(MakeDataTable, ImportNeedsAnActiveTable) {
  EXPECT_FALSE(Run("\"i\""));
  EXPECT_EQ(h.machine.speaker.cues.size(), 1u);
  EXPECT_EQ(HighlightedRow(), 13);
}

TEST(NoActiveFile, NoticeTexts) {
  testing::HeadlessConsole h;
  NoActiveFileNotice(h.console, kNoDataToImport);
  // The first text has 34 characters and the second 33. Both end in column 56, so the shorter one
  // starts a column later.
  EXPECT_EQ(testing::RowText(h.console, 11, 23, 56), "No Active File - No Data to Import");
  NoActiveFileNotice(h.console, kNoDataToGraph);
  EXPECT_EQ(testing::RowText(h.console, 11, 24, 56), "No Active File - No Data to Graph");
  EXPECT_EQ(testing::AttributeAt(h.console, 10, 20), 15);
  EXPECT_EQ(testing::AttributeAt(h.console, 11, 21), 7);
  EXPECT_EQ(h.machine.speaker.cues.size(), 2u);
  // Two notices of 36 ticks each.
  EXPECT_EQ(h.machine.clock.NowMs() / 55, 72);
}

TEST_F(MakeDataTable, EraseAsksOnlyWhenThereIsATitle) {
  state.KeyboardTable.Cell(2, 2) = "5";
  // Had a question been asked, it would have taken the Esc and left the menu open. True therefore
  // shows that without a title E neither asks nor erases.
  EXPECT_TRUE(Run("\"e\" Esc"));
  EXPECT_EQ(state.KeyboardTable.Cell(2, 2), "5");

  state.KeyboardTitle = "Sales";
  // The x is ignored by the question, n answers it, and Esc then leaves the menu.
  EXPECT_TRUE(Run("\"e\" \"x\" \"n\" Esc"));
  EXPECT_EQ(state.KeyboardTable.Cell(2, 2), "5");
  EXPECT_EQ(state.KeyboardTitle, "Sales");

  // The marker is put in so that the comparison with an empty grid shows that erasing clears this
  // cell too.
  state.KeyboardTable.Cell(1, 1) = "[>>>><<<<]";
  EXPECT_TRUE(Run("\"E\" \"y\" Esc"));
  EXPECT_EQ(state.KeyboardTable, (table::TableGrid{13, 13}));
  EXPECT_EQ(state.KeyboardTitle, "");
}

TEST_F(MakeDataTable, KeyboardEntryThenMakeActive) {
  // The keys go from the title to label (1, 2), then down to (2, 2) for the 4. Less-than jumps to
  // the row label (2, 1), Down goes to (3, 1), and Enter steps right to (3, 2) for the 6. The
  // first Esc leaves the grid, m makes the table active, and the last Esc leaves the menu.
  EXPECT_TRUE(Run(
      "\"k\" \"Sales\" Enter \"Q1\" Down \"4<North\" Down \"South\" Enter \"6\" Esc \"m\" Esc"));
  EXPECT_EQ(h.console.state().border, 4);
  EXPECT_TRUE(table.TableActive);
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.ColumnCount, 1);
  EXPECT_EQ(table.ActiveTable.Cell(0, 0), "Sales");
  EXPECT_EQ(table.ActiveTable.Cell(2, 1), "6");
  EXPECT_EQ(table.ActiveFileName, "TEMPFILE.VEL");
  EXPECT_EQ(HighlightedRow(), 14);  // M)ake stays highlighted after the rebuild
}

TEST_F(MakeDataTable, ImportPicksABlockAndPlacesIt) {
  MakeActiveTable();
  // Browse: to (1, 1), anchor, confirm; positioning: Enter; title question: no.
  // The browse drops keys typed ahead, so each of its keys comes after a pause.
  EXPECT_TRUE(
      Run("\"i\" Wait(100) Down Wait(100) Right Wait(100) Enter Wait(100) Enter "
          "Enter \"n\" Esc"));
  // Active (1, 1) lands one row and one column further in. The answer n keeps the title empty but
  // does not stop the copy.
  EXPECT_EQ(state.KeyboardTable.Cell(2, 2), "11");
  EXPECT_EQ(state.KeyboardTitle, "");
  EXPECT_EQ(HighlightedRow(), 13);
}

}  // namespace
}  // namespace veldrix::keyboard_table
