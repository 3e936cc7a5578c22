// The import step: picker, open, the kind's reader, and what is kept when nothing is read.
#include "table_dialogs/import_step.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/temp_folder.h"

namespace veldrix::table_dialogs {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessConsole;
using testing::RowText;

// Hands the scripted keys through and runs a hook just before the first Enter is taken, so a
// test can change the folder between the listing and the open.
class HookedKeyboard final : public platform::Keyboard {
 public:
  // Only a reference is kept, so the inner keyboard must outlive this one.
  explicit HookedKeyboard(platform::Keyboard& inner) : inner_(inner) {}
  std::optional<platform::KeyPress> Poll() override {
    // The key is taken from the script first and handed on last. The hook therefore runs after the
    // picker has listed the folder and before it learns of the Enter.
    std::optional<platform::KeyPress> press = inner_.Poll();
    if (press && press->key.scan == 28 && before_enter) {
      before_enter();
      // Cleared so that later Enters, such as one answering a prompt, do not run the hook again.
      before_enter = nullptr;
    }
    return press;
  }
  void WaitForInput(int timeout_ms) override { inner_.WaitForInput(timeout_ms); }
  uint8_t ShiftState() override { return inner_.ShiftState(); }
  std::function<void()> before_enter;

 private:
  platform::Keyboard& inner_;
};

class ImportStep : public ::testing::Test {
 protected:
  void SetUp() override {
    console_.startup().HomeDirectory = folder_.string();
    // A table that was there before, to see what survives.
    state_.ReplaceTable(1, 1);
    state_.ActiveTable.Cell(0, 0) = "Old";
    state_.ActiveTable.Cell(1, 1) = "7";
    state_.TableActive = true;
    // Starts as true because a successful read sets it to false, which makes a read visible in the
    // flag.
    state_.TableExchanged = true;
    state_.ActiveFileName = "OLD.VEL     ";
  }

  void AddFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the line ends and control bytes as the test gives them.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void Import(table::TableFileKind kind) {
    h_.RunUntilKeysUsedUp([&] { ImportTableFile(console_, state_, kind); });
  }
  // Old table still there, still active, still under its name.
  void ExpectOldTableKept() {
    EXPECT_EQ(state_.ActiveFileName, "OLD.VEL     ");
    EXPECT_TRUE(state_.TableActive);
    EXPECT_TRUE(state_.TableExchanged);
    EXPECT_EQ(state_.ActiveTable.Cell(0, 0), "Old");
  }

  testing::TempFolder temp_{testing::TempFolder::Enter::kNo};
  fs::path folder_ = temp_.path();
  HeadlessConsole h_;
  // The order of these members matters: keyboard_ wraps the keyboard of h_, platform_ takes
  // keyboard_, and console_ takes platform_. Members are initialised in the order of declaration,
  // so moving one up would bind it to something not yet constructed.
  HookedKeyboard keyboard_{h_.machine.keyboard};
  platform::Platform platform_{h_.machine.text,    h_.machine.graphics, keyboard_,
                               h_.machine.speaker, h_.machine.clock,    h_.machine.commands,
                               h_.machine.printer, h_.machine.system,   {}};
  console::Console console_{platform_};
  table::TableState state_;
};

// Right moves from A.VEL to SALES.VEL. The first line "1,2" stands for one data row and two value
// columns, so the 6 of North is in Cell(1, 2), with titles and labels in row 0 and column 0.
TEST_F(ImportStep, ReadsThePickedTableFileUnderItsPaddedName) {
  AddFile("A.VEL", "1,1\r\nOther\r\n");
  AddFile("SALES.VEL", "1,2\r\nSales, Jan, Feb\r\nNorth, 5, 6\r\n");
  h_.Type("Right Enter Enter");  // pick, then the reader's continue prompt
  Import(table::TableFileKind::kTable);
  EXPECT_EQ(state_.ActiveFileName, "SALES.VEL   ");
  EXPECT_TRUE(state_.TableActive);
  EXPECT_FALSE(state_.TableExchanged);
  EXPECT_EQ(state_.ActiveTable.Cell(0, 0), "Sales");
  EXPECT_EQ(state_.ActiveTable.Cell(1, 2), "6");
}

TEST_F(ImportStep, HeadingsNameTheKind) {
  struct Case {
    table::TableFileKind kind;
    int column;
    std::string heading;
  };
  const Case cases[] = {{table::TableFileKind::kTable, 31, " Veldrix2 File(s) "},
                        {table::TableFileKind::kSylk, 33, " SYLK File(s) "},
                        {table::TableFileKind::kDif, 34, " DIF File(s) "}};
  // One file of each kind, so that every picker has something to list and draws its heading
  // instead of the notice that no files were found.
  AddFile("X.VEL", "");
  AddFile("X.SLK", "");
  AddFile("X.DIF", "");
  for (const Case& c : cases) {
    h_.Type("Esc");
    Import(c.kind);
    // The last column is inclusive, hence the - 1: 18 characters from column 31 end at column 48.
    EXPECT_EQ(RowText(console_, 6, c.column, c.column + static_cast<int>(c.heading.size()) - 1),
              c.heading);
    EXPECT_EQ(testing::AttributeAt(console_, 6, c.column), 15);
  }
}

// A refused file still ends the old table and leaves its own name in ActiveFileName. That differs
// from a file that cannot be opened, where the old table and name stay.
TEST_F(ImportStep, SylkAndDifFilesGoToTheirOwnReaders) {
  AddFile("WRONG.SLK", "not a spreadsheet\r\n");
  h_.Type("Enter Enter");
  Import(table::TableFileKind::kSylk);
  EXPECT_EQ(RowText(console_, 19, 26, 49), "This is not a SYLK file.");
  EXPECT_FALSE(state_.TableActive);
  EXPECT_EQ(state_.ActiveFileName, "WRONG.SLK   ");

  AddFile("WRONG.DIF", "not a spreadsheet\r\n");
  // WRONG.SLK is still in the folder, but the DIF picker does not list it, so the first Enter
  // takes WRONG.DIF.
  h_.Type("Enter Enter");
  Import(table::TableFileKind::kDif);
  EXPECT_NE(RowText(console_, 20, 24, 60).find("the requirements of the program"),
            std::string::npos);
  EXPECT_EQ(state_.ActiveFileName, "WRONG.DIF   ");
}

// Rows 23 and 24, where a refusal's reason or an accepted file's notes stand, without the
// backdrop around them.
// A CSV of 30 rows of values under its labels.
std::string TallCsv() {
  std::string bytes = "Visits,Orders,Visits\n";
  for (int r = 1; r <= 30; ++r) bytes += "Day " + std::to_string(r) + ",1,2\n";
  return bytes;
}

// Rows 23 and 24, where a refusal's reason or an accepted file's notes stand, without the
// backdrop around them.
std::string LinesUnderTheVerdict(const console::Console& console) {
  std::string text;
  for (int row = 23; row <= 24; ++row) {
    std::string line = RowText(console, row);
    // Goes round until a whole pass removes nothing, because blanks and backdrop glyphs can
    // alternate at either end of the row.
    for (bool trimmed = true; trimmed;) {
      trimmed = false;
      // The two glyphs take three bytes each in UTF-8, so a whole string is cut off at a time and
      // not a single char.
      for (const std::string around : {" ", "\u256C", "\u2551"}) {
        if (line.starts_with(around)) line.erase(0, around.size()), trimmed = true;
        if (line.ends_with(around)) line.erase(line.size() - around.size()), trimmed = true;
      }
    }
    // Joined with one blank, so a reason that runs over both rows compares as one sentence.
    if (!line.empty()) text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

TEST_F(ImportStep, TableFilesListCsvAndTsvFilesBesideThemAndReadEachByItsContent) {
  AddFile("b.csv", "Sales,Jan\nNorth,5\n");
  AddFile("A.VEL", "1,1\r\nOld one\r\nR, 1\r\n");
  AddFile("C.TSV", "T\tA\nr\t7\n");
  AddFile("D.SLK", "ID;P\r\n");  // not a table file's kind: not listed
  AddFile("e.xlsx", "");
  AddFile("F.Ods", "");
  AddFile("G.XLS", "");
  AddFile("H.XLSM", "");  // a workbook with macros: not listed
  EXPECT_EQ(PickerListing(folder_.string(), table::TableFileKind::kTable),
            (std::vector<std::string>{"A.VEL", "b.csv", "C.TSV", "e.xlsx", "F.Ods", "G.XLS"}));
  EXPECT_EQ(PickerListing(folder_.string(), table::TableFileKind::kSylk),
            (std::vector<std::string>{"D.SLK"}));

  h_.Type("Right Enter Enter");
  Import(table::TableFileKind::kTable);
  EXPECT_EQ(state_.ActiveFileName, "b.csv       ");
  EXPECT_TRUE(state_.TableActive);
  EXPECT_EQ(state_.ActiveTable.Cell(0, 0), "Sales");
  EXPECT_EQ(state_.ActiveTable.Cell(1, 1), "5");
}

TEST_F(ImportStep, RefusalsAndNotesStandUnderTheVerdict) {
  const struct {
    const char* name;
    table::TableFileKind kind;
    std::string bytes;
    bool accepted;
    int verdict_row;
    int verdict_column;
    std::string verdict;  // at verdict_row, verdict_column
    const char* under;
  } kCases[] = {
      {"BAD.CSV", table::TableFileKind::kTable, "T,A\nr,n/a\n", false, 19, 47,
       "Cannot use this data file.", "row 2, column B: \"n/a\" is not a number"},
      {"PICTURE.VEL", table::TableFileKind::kTable,
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false, 19, 47,
       "Cannot use this data file.", "not a table file: it holds binary data"},
      {"HUGE.VEL", table::TableFileKind::kTable,
       "1,1\r\nT, A\r\nR, 1\r\n" + std::string(17u << 20, '\n'), false, 19, 47,
       "Cannot use this data file.", "The file is larger than 16 MiB."},
      {"SHEET.DIF", table::TableFileKind::kDif,
       "TABLE\n0,1\n\"\"\nVECTORS\n0,3\n\"\"\nTUPLES\n0,3\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n1,0\n"
       "\"Sales\"\n1,0\n\"Q1\"\n1,0\n\"Q2\"\n-1,0\nBOT\n1,0\n\"North\"\n0,1\nV\n0,2\nV\n-1,0\nBOT\n"
       "1,0\n\"South\"\n0,3\nV\n0,4\nV\n-1,0\nEOD\n",
       true, 22, 28, " Press [Enter] to Continue. ", ""},
      {"WORDS.DIF", table::TableFileKind::kDif,
       "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nTUPLES\n0,2\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n1,0\n"
       "\"Sales\"\n1,0\n\"Q1\"\n-1,0\nBOT\n1,0\n\"North\"\n1,0\n\"n/a\"\n-1,0\nEOD\n",
       false, 19, 24, "\xE2\x95\x91  This DIF file does not match   \xE2\x95\x91",
       "row 2, column B: \"n/a\" is not a number"},
      {"TALL.CSV", table::TableFileKind::kTable, TallCsv(), false, 19, 47,
       "Cannot use this data file.",
       "30 rows of values; a table holds at most 12: pick them with --rows (--rows 1-12 or "
       "--rows 19-30)"},
      {"NAMES.SLK", table::TableFileKind::kSylk,
       "ID;P\r\nB;Y2;X2\r\nC;K\"S\xC3\xA3o\"\r\nC;K\"A\"\r\nC;K\"r\"\r\nC;K1\r\nE\r\n", true, 22,
       28, " Press [Enter] to Continue. ",
       "characters with no code page 437 form were replaced: row 1, column A \"Sao\" as "
       "\"Sao\""},
  };
  for (const auto& c : kCases) {
    HeadlessConsole h;
    console::Console& console = h.console;
    console.startup().HomeDirectory = folder_.string();
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    AddFile(c.name, c.bytes);
    table::TableState state = state_;
    h.Type("Enter Enter");
    h.RunUntilKeysUsedUp([&] { ImportTableFile(console, state, c.kind); });
    EXPECT_EQ(state.TableActive, c.accepted) << c.name;
    const std::string shown = RowText(console, c.verdict_row, c.verdict_column, 80);
    EXPECT_EQ(shown.substr(0, c.verdict.size()), c.verdict) << c.name;
    EXPECT_EQ(LinesUnderTheVerdict(console), c.under) << c.name;
  }
}

TEST_F(ImportStep, AFileWithoutLabelsKeepsItsFirstRowUnderItsName) {
  AddFile("du.csv", "/usr/bin,372756\n/usr/lib,1200\n");
  h_.Type("Enter Enter");
  Import(table::TableFileKind::kTable);
  ASSERT_TRUE(state_.TableActive);
  EXPECT_EQ(state_.RowCount, 2);
  EXPECT_EQ(state_.ActiveTable.Cell(0, 0), "du.csv");
  EXPECT_EQ(state_.ActiveTable.Cell(0, 1), "1");
  EXPECT_EQ(state_.ActiveTable.Cell(1, 0), "/usr/bin");
  EXPECT_EQ(state_.ActiveTable.Cell(1, 1), "372756");
}

TEST_F(ImportStep, EscKeepsEverything) {
  // Without a file to list the picker would show its notice and end the table, which is a
  // different case.
  AddFile("SALES.VEL", "1,1\r\nT, C\r\nR, 1\r\n");
  h_.Type("Esc");
  Import(table::TableFileKind::kTable);
  ExpectOldTableKept();
}

// Enter answers the notice. Unlike Esc in the picker, an empty listing makes the table inactive,
// though its cells and its name stay.
TEST_F(ImportStep, NoFilesEndsTheTableButKeepsItsName) {
  h_.Type("Enter");
  Import(table::TableFileKind::kDif);
  EXPECT_EQ(state_.ActiveFileName, "OLD.VEL     ");
  EXPECT_FALSE(state_.TableActive);
  EXPECT_EQ(state_.ActiveTable.Cell(0, 0), "Old");
}

TEST_F(ImportStep, AFileGoneAfterTheListingIsReportedAndTheOldTableStays) {
  AddFile("GONE.VEL", "1,1\r\nT, C\r\nR, 1\r\n");
  keyboard_.before_enter = [&] { fs::remove(folder_ / "GONE.VEL"); };
  // Enter picks the file, which the hook removes at that moment; the x then answers the error
  // report.
  h_.Type("Enter \"x\"");
  Import(table::TableFileKind::kTable);
  ExpectOldTableKept();
  EXPECT_NE(RowText(console_, 11).find("Cannot open GONE.VEL"), std::string::npos);
  EXPECT_NE(RowText(console_, 12).find("The file is no longer there."), std::string::npos);
  EXPECT_EQ(RowText(console_, 22, 28, 54), " Press [Enter] to Continue.");
  EXPECT_EQ(h_.machine.speaker.cues.size(), 1u);
  // Shows that the report really waited for the x and took it.
  EXPECT_TRUE(h_.machine.keyboard.ScriptUsedUp());
}

// Opening a FIFO for reading normally blocks until something opens it for writing. Nothing does so
// here, so a plain open would hang the test.
TEST_F(ImportStep, SomethingThatIsNoLongerAPlainFileIsRefusedWithoutWaitingOnIt) {
  AddFile("PIPE.VEL", "");
  keyboard_.before_enter = [&] {
    // The file has to go first, as mkfifo fails on a name that exists.
    fs::remove(folder_ / "PIPE.VEL");
    // A failing ASSERT in a lambda returns from the lambda only; the import would still go on.
    ASSERT_EQ(mkfifo((folder_ / "PIPE.VEL").c_str(), 0644), 0);
  };
  h_.Type("Enter \"x\"");
  Import(table::TableFileKind::kTable);
  ExpectOldTableKept();
  EXPECT_NE(RowText(console_, 12).find("It is not a plain file."), std::string::npos);
}

// The checks are made inside the child and reach the parent as its exit code: 0 when the report
// appeared and the table was kept, 1 when not, 3 when the change of user failed. Groups and group
// ID are dropped before the user ID, because after setuid the process may no longer change them.
TEST_F(ImportStep, AFileThatMayNotBeReadIsReported) {
  AddFile("LOCKED.VEL", "1,1\r\nT, C\r\nR, 1\r\n");
  // Others may list and enter the folder, so the child's picker still shows LOCKED.VEL. Only
  // opening the file itself fails.
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder_ / "LOCKED.VEL", fs::perms::none);
  // Run as an ordinary user in a child process, since permissions do not bind root.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
          _exit(3);
        h_.Type("Enter \"x\"");
        Import(table::TableFileKind::kTable);
        bool reported = RowText(console_, 12).find("Permission denied.") != std::string::npos;
        bool kept = state_.ActiveFileName == "OLD.VEL     " && state_.TableActive;
        _exit(reported && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ImportStep, PickerScreenAfterAScroll) {
  // Counting from 101 to 134 keeps all numbers at three digits, so the order by name is the order
  // by number. The eighth Down goes from 29 to 33 and scrolls, and Left wraps within the short row
  // to 34, T134.VEL.
  for (int i = 1; i <= 34; ++i) AddFile("T" + std::to_string(100 + i) + ".VEL", "");
  // Down to list row 8, Down again to scroll, Left on the new bottom row, then Esc.
  h_.Type("Down Down Down Down Down Down Down Down Left Esc");
  Import(table::TableFileKind::kTable);
  EXPECT_TRUE(testing::MatchesGolden("table_picker_scrolled", testing::DumpScreen(console_)));
}

}  // namespace
}  // namespace veldrix::table_dialogs
