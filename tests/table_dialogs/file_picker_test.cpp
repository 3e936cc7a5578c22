// The picker on the screen, over real folders: what it lists, how the window scrolls, what it
// gives back.
#include "table_dialogs/file_picker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/furniture.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/temp_folder.h"

namespace veldrix::table_dialogs {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessConsole;
using testing::RowText;

// Each test writes real files into a temporary folder that SetUp makes the console's home
// directory, queues its keys with Type and then calls Pick. The keys have to be queued first,
// because Pick runs the picker only until it returns or the script is used up. The screen stays
// readable afterwards, so a test can check both the result and what was drawn.
class PickerFolder : public ::testing::Test {
 protected:
  void SetUp() override { h_.console.startup().HomeDirectory = folder_.string(); }

  void AddFile(const std::string& name) { std::ofstream(folder_ / name) << "1,1\r\n"; }
  // F01.VEL, F02.VEL, ...: the search gives them in this order.
  void AddNumberedFiles(int count) {
    for (int i = 1; i <= count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%02d.VEL", i);
      AddFile(name);
    }
  }
  PickedFile Pick(table::TableFileKind kind = table::TableFileKind::kTable) {
    // Stays "(none)" when the script ends before the picker returns, which keeps that case apart
    // from the "ESC" of an abandoned pick.
    PickedFile picked{"(none)", {}};
    h_.RunUntilKeysUsedUp([&] { picked = FilePicker(h_.console, state_, kind); });
    return picked;
  }
  // The names on one screen row of the window, blanks between them squeezed to one.
  std::string WindowRow(int row) {
    // Leading and trailing blanks go too, so a row without names gives "".
    std::string text = RowText(h_.console, row, 12, 68);
    std::string squeezed;
    for (char ch : text)
      if (ch != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += ch;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
  }

  // folder_ below is initialised from temp_, so temp_ must be declared first.
  testing::TempFolder temp_{testing::TempFolder::Enter::kNo};
  fs::path folder_ = temp_.path();
  HeadlessConsole h_;
  table::TableState state_;
};

// F02.VEL has 7 characters and gets 5 blanks. The path carries no padding, since it has to open
// the real file.
TEST_F(PickerFolder, EnterGivesTheNamePaddedToTwelveAndWhereItLies) {
  AddNumberedFiles(3);
  AddFile("NOTES.SLK");
  h_.Type("Right Enter");
  PickedFile picked = Pick();
  EXPECT_EQ(picked.text, "F02.VEL     ");
  EXPECT_EQ(picked.path, (folder_ / "F02.VEL").string());
  EXPECT_EQ(WindowRow(9), "F01.VEL F02.VEL F03.VEL");
}

// In plain byte order UPPER.SLK would come first; the expected row shows the names sorted without
// regard to case.
TEST_F(PickerFolder, PatternsMatchWhateverTheCaseAndOnlyTheirKind) {
  AddFile("lower.slk");
  AddFile("UPPER.SLK");
  AddFile("TABLE.VEL");
  AddFile("SHEET.DIF");
  h_.Type("Esc");
  EXPECT_FALSE(Pick(table::TableFileKind::kSylk).chosen());
  EXPECT_EQ(WindowRow(9), "lower.slk UPPER.SLK");
}

TEST_F(PickerFolder, LongNamesShowTwelveCharactersAndOpenInFull) {
  AddFile("quarterly-sales-2026.VEL");
  h_.Type("Enter");
  PickedFile picked = Pick();
  EXPECT_EQ(RowText(h_.console, 9, 12, 23), "quarter~.VEL");
  EXPECT_EQ(testing::AttributeAt(h_.console, 9, 12), 112);
  EXPECT_EQ(picked.text, "quarterly-sales-2026.VEL");
  EXPECT_EQ(picked.path, (folder_ / "quarterly-sales-2026.VEL").string());
}

// Twelve places hold an 8.3 name; a longer one keeps its extension, so that an .xlsx file
// never shows as an .xls one.
TEST(PickerCell, ALongNameKeepsItsExtension) {
  const struct {
    const char* name;
    const char* shown;
  } kCases[] = {
      {"SALES.VEL", "SALES.VEL   "},
      {"ABCDEFGH.XLS", "ABCDEFGH.XLS"},
      {"ABCDEFGH.XLSX", "ABCDEF~.XLSX"},
      {"budget-2026.ods", "budget-~.ods"},
      {"no-extension-at-all", "no-extension"},
      {"dots.in.the.name.data.backup", "dots.in.the."},  // no extension of 4 letters or fewer
      {".hidden-long-name", ".hidden-long"},
      {"Z\xC3\xBCrich-Umsatz.csv", "Z\x81rich-~.csv"},  // counted in code page 437
  };
  for (const auto& c : kCases) EXPECT_EQ(PickerCell(c.name), c.shown) << c.name;
}

TEST_F(PickerFolder, EscGivesEscAndLeavesTheTableAlone) {
  AddNumberedFiles(2);
  state_.TableActive = true;
  h_.Type("Down Esc");
  PickedFile picked = Pick();
  EXPECT_EQ(picked.text, "ESC");
  EXPECT_TRUE(picked.path.empty());
  EXPECT_TRUE(state_.TableActive);
}

TEST_F(PickerFolder, NoFilesShowsTheNoticeAndEndsTheActiveTable) {
  AddFile("OTHER.SLK");
  state_.TableActive = true;
  h_.Type("\"x\"");
  PickedFile picked = Pick();
  EXPECT_EQ(picked.text, "ESC");
  EXPECT_FALSE(state_.TableActive);
  // Columns 9 to 71 are 63 cells: 25 blanks, 14 characters of notice and 24 blanks.
  EXPECT_EQ(RowText(h_.console, 12, 9, 71),
            std::string(25, ' ') + "No Files Found" + std::string(24, ' '));
  EXPECT_EQ(testing::AttributeAt(h_.console, 12, 9), 112);
  EXPECT_EQ(RowText(h_.console, 22, 28, 54), " Press [Enter] to Continue.");
}

TEST_F(PickerFolder, AFolderThatIsGoneListsNothing) {
  h_.console.startup().HomeDirectory = (folder_ / "missing").string();
  h_.Type("\"x\"");
  EXPECT_EQ(Pick().text, "ESC");
  EXPECT_NE(RowText(h_.console, 12).find("No Files Found"), std::string::npos);
}

TEST_F(PickerFolder, ShowsThirtyTwoNamesAtFirstAndScrollsRowByRow) {
  AddNumberedFiles(40);
  // To 29 on the bottom row, then two scrolls (33, 37), then one back (33).
  h_.Type("Down Down Down Down Down Down Down Down Down Up Enter");
  PickedFile picked = Pick();
  EXPECT_EQ(picked.text, "F33.VEL     ");
  // After the last Up the window shows list rows 2 to 9, the selection on its bottom row.
  EXPECT_EQ(WindowRow(9), "F05.VEL F06.VEL F07.VEL F08.VEL");
  // Screen rows 9 to 16 are the eight rows of the window. Scrolled by one, row 16 shows list row
  // 9, which starts at name 4 * 8 + 1 = 33.
  EXPECT_EQ(WindowRow(16), "F33.VEL F34.VEL F35.VEL F36.VEL");
  EXPECT_EQ(testing::AttributeAt(h_.console, 16, 12), 112);
  EXPECT_EQ(testing::AttributeAt(h_.console, 15, 12), 3);
  EXPECT_EQ(WindowRow(17), "");
}

// Seven Downs reach 29 and two Rights reach 31. The last Down scrolls, and as list row 9 holds
// only 33 and 34, the selection lands on 34.
TEST_F(PickerFolder, ScrollingUpOntoAShortRowShowsOnlyItsNames) {
  AddNumberedFiles(34);
  h_.Type("Down Down Down Down Down Down Down Right Right Down");
  Pick();
  EXPECT_EQ(WindowRow(9), "F05.VEL F06.VEL F07.VEL F08.VEL");
  EXPECT_EQ(WindowRow(15), "F29.VEL F30.VEL F31.VEL F32.VEL");
  EXPECT_EQ(WindowRow(16), "F33.VEL F34.VEL");
  // Names stand 15 columns apart, at 12, 27, 42 and so on, so 34, the second in its row, starts at
  // 27.
  EXPECT_EQ(testing::AttributeAt(h_.console, 16, 27), 112);  // 34 selected
  EXPECT_EQ(testing::AttributeAt(h_.console, 15, 42), 3);    // 31 no longer
}

}  // namespace
}  // namespace veldrix::table_dialogs
