// Snapshot series: numbering from the files in the folder, the name dialog, and the files
// written.
#include "charts/snapshot.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chart_picture.h"
#include "charts/chart_screen.h"
#include "console/directory_listing.h"
#include "console/disk.h"
#include "support/headless_console.h"
#include "support/temp_folder.h"

namespace veldrix::charts {
namespace {

using testing::TempFolder;

// Gives the raw bytes of a file. One that cannot be opened gives an empty vector, so a missing
// snapshot shows up as a wrong size in the checks below.
std::vector<uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads the characters of count cells in one row of the text screen. The byte after each character
// is its colour attribute, which the dialog tests read separately.
std::string ScreenText(const console::Console& console, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c)
    text += static_cast<char>(*console.CellAt(0, row, c));
  return text;
}

// The greatest name is found by text order, not by number. GRAFSHOT.ABC sorts after GRAFSHOT.005,
// its letters count as 0, and so the next number is 001 although 005 exists.
TEST(SnapshotNumbering, FollowsTheGreatestNameOfTheSeries) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string base;
    std::string next_base;
    std::string next_number;
  };
  std::vector<std::string> twelve;
  // Makes the names GRAFSHOT.000 to GRAFSHOT.011; the greatest is 011, so 012 is expected.
  for (int i = 0; i <= 11; ++i) twelve.push_back("GRAFSHOT." + SnapshotNumberText(i));
  const Case cases[] = {
      {"no files", {}, "GRAFSHOT", "GRAFSHOT", "000"},
      {"000 to 011", twelve, "GRAFSHOT", "GRAFSHOT", "012"},
      {"letters read as 0", {"GRAFSHOT.005", "GRAFSHOT.ABC"}, "GRAFSHOT", "GRAFSHOT", "001"},
      {"other series ignored", {"PIE.007", "GRAFSHOTX.500", "GRAF.100"}, "PIE", "PIE", "008"},
      {"999 starts the new series", {"GRAFSHOT.999"}, "GRAFSHOT", "STARTNEW", "000"},
      // The new series goes on after its own files instead of writing over STARTNEW.000.
      {"new series already begun",
       {"GRAFSHOT.999", "STARTNEW.000", "STARTNEW.004"},
       "GRAFSHOT",
       "STARTNEW",
       "005"},
      {"no directories", {}, "DIRS", "DIRS", "000"},
  };
  for (const Case& c : cases) {
    // A folder for each case, made before its files because their names are relative to it. Files
    // of an earlier case would otherwise count in the next.
    TempFolder folder;
    for (const std::string& name : c.files) TempFolder::Touch(name);
    // The list of files can only make plain files, so this case adds its directory here. Were
    // directories counted, DIRS.007 would lead to 008 instead of 000.
    if (c.base == "DIRS") std::filesystem::create_directory("DIRS.007");
    ChartState charts;
    charts.SnapshotBaseName = c.base;
    // Reads the base name and may change it as well as the number: after 999 the base becomes
    // STARTNEW. That is why both parts are compared.
    FindNextSnapshotNumber(charts);
    EXPECT_EQ(charts.SnapshotBaseName + "." + charts.SnapshotNumber,
              c.next_base + "." + c.next_number)
        << c.what;
  }
}

TEST(SnapshotNumbering, TheListingStopsAtItsLimitInSearchOrder) {
  TempFolder folder;
  TempFolder::Touch("B.001");
  TempFolder::Touch("A.001");
  TempFolder::Touch("A.TXT");
  using Names = std::vector<std::string>;
  // The limit cuts the list after sorting by name: B.001 was made first but is the one left out.
  EXPECT_EQ(console::DirectoryListing("*.*", kSnapshotFindAttribute, 2), (Names{"A.001", "A.TXT"}));
  EXPECT_EQ(console::DirectoryListing("*.*", kSnapshotFindAttribute).size(), 3u);
  EXPECT_TRUE(console::DirectoryListing("NONE.*", kSnapshotFindAttribute).empty());
  // A folder that does not exist gives an empty list, the same as no match.
  EXPECT_TRUE(console::DirectoryListing("nofolder/X.*", kSnapshotFindAttribute).empty());
}

// Saves and names snapshots in a temporary folder through a headless console. The folder is
// declared first, so it is made before the console and removed after it.
class SnapshotFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  testing::HeadlessConsole h;
  ChartState charts;
};

// Even rows start at byte 0 and odd rows at byte 8192, with 80 bytes to a row. Each half uses 100
// x 80 = 8000 bytes of its 8192, and the rest is written as 0.
TEST_F(SnapshotFileTest, FileIsTheScreenMemoryInItsInterleavedLayout) {
  charts.SnapshotBaseName = "GRAFSHOT";
  charts.SnapshotNumber = "000";
  charts.SnapshotEnabled = true;
  SaveSnapshot(h.console, charts);
  EXPECT_EQ(ReadFile("GRAFSHOT.000"), std::vector<uint8_t>(16384, 0)) << "an empty chart";
  // A successful save moves the number on, so repeated saves need no new scan of the folder.
  EXPECT_EQ(charts.SnapshotNumber, "001");

  ChartScreen screen(h.console);
  screen.SetPixel(0, 0, true);               // even row 0: byte 0, bit 7
  screen.SetPixel(15, 2, true);              // even row 2: byte 40 * 2 + 1, bit 0
  screen.SetPixel(8, 1, true);               // odd row 1: byte 8192 + 1, bit 7
  screen.SetPixel(639, 199, true);           // odd row 199: byte 8192 + 40 * 198 + 79, bit 0
  // Byte 8100 lies between 8000, the end of the even rows, and 8192, the start of the odd ones.
  h.console.graphics_memory()[8100] = 0xFF;  // whatever may lie in the gaps is not written
  SaveSnapshot(h.console, charts);
  const std::vector<uint8_t> file = ReadFile("GRAFSHOT.001");
  ASSERT_EQ(file.size(), 16384u);
  std::vector<uint8_t> expected(16384, 0);
  expected[0] = 0x80;
  expected[81] = 0x01;
  expected[8193] = 0x80;
  // This is byte 16191, the last one in use; the 192 bytes after it stay 0.
  expected[8192 + 40 * 198 + 79] = 0x01;
  EXPECT_EQ(file, expected);
  EXPECT_EQ(charts.SnapshotNumber, "002");
}

TEST_F(SnapshotFileTest, ANameBeyondAsciiIsKeptInUtf8AndItsSeriesFoundThere) {
  // The literals here are split after the escape because a hex escape takes in all hex digits that
  // follow, and B and E would be read as part of it.
  std::ofstream(
      "\xC3\x9C"
      "BER.004")
      << "old";  // ÜBER.004, as a saved table's name would be
  charts.SnapshotBaseName =
      "\x9A"
      "BER";  // Ü in code page 437
  // The base name is held in code page 437 but looked up in UTF-8; without that conversion the 004
  // would be missed and the number would be 000.
  FindNextSnapshotNumber(charts);
  EXPECT_EQ(charts.SnapshotNumber, "005");
  charts.SnapshotEnabled = true;
  SaveSnapshot(h.console, charts);
  EXPECT_EQ(ReadFile("\xC3\x9C"
                     "BER.005")
                .size(),
            16384u);
  EXPECT_FALSE(
      std::filesystem::exists("\x9A"
                              "BER.005"));
}

TEST_F(SnapshotFileTest, NumberNineNineNineEndsTheSeries) {
  charts.SnapshotBaseName = "GRAFSHOT";
  charts.SnapshotNumber = "999";
  charts.SnapshotEnabled = true;
  SaveSnapshot(h.console, charts);
  EXPECT_TRUE(std::filesystem::exists("GRAFSHOT.999"));
  // Switching the snapshots off at 999 keeps a further save from needing a fourth digit or writing
  // over the last file.
  EXPECT_FALSE(charts.SnapshotEnabled);
  // The next F shows the no-name box and writes nothing.
  SaveSnapshot(h.console, charts);
  ChartScreen screen(h.console);
  EXPECT_EQ(testing::CellText(screen, 11, 29, 22), "     No File Name     ");
  // Just GRAFSHOT.999 is in the folder, so the second save added nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(SnapshotFileTest, WithoutANameTheBoxShowsForThreeSeconds) {
  const int64_t start = h.machine.clock.NowMs();
  SaveSnapshot(h.console, charts);
  ChartScreen screen(h.console);
  EXPECT_EQ(testing::CellText(screen, 11, 29, 22), "     No File Name     ");
  // The text fills x 224 to 399 and y 80 to 87. These two pixels lie one outside its upper left
  // and lower right corners, on the edge of the box.
  EXPECT_TRUE(screen.Pixel(223, 79));
  EXPECT_TRUE(screen.Pixel(400, 88));
  // Slightly less than three seconds is accepted, which leaves room for the steps of the clock.
  EXPECT_GE(h.machine.clock.NowMs() - start, 2900);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 0);
}

TEST_F(SnapshotFileTest, AFileThatCannotBeWrittenIsReportedAndTriedAgain) {
  // A directory of the same name makes the write fail.
  std::filesystem::create_directory("GRAFSHOT.003");  // in the way of the file
  charts.SnapshotBaseName = "GRAFSHOT";
  charts.SnapshotNumber = "003";
  charts.SnapshotEnabled = true;
  SaveSnapshot(h.console, charts);
  ChartScreen screen(h.console);
  EXPECT_EQ(testing::CellText(screen, 11, 29, 22), "  SnapShot Not Saved  ");
  // The number and the flag stay as they were, so the next save tries the same name again.
  EXPECT_EQ(charts.SnapshotNumber, "003");
  EXPECT_TRUE(charts.SnapshotEnabled);
}

TEST_F(SnapshotFileTest, APlantedSymlinkIsReplacedAndItsTargetNeverWritten) {
  // In a folder others may write to: GRAFSHOT.ABC (letters count as 0, so the next number is
  // 001) and GRAFSHOT.001 linking to a file of the user's.
  std::ofstream("GRAFSHOT.ABC") << "x";
  std::ofstream("victim") << "precious";
  std::filesystem::create_symlink(std::filesystem::current_path() / "victim", "GRAFSHOT.001");
  charts.SnapshotBaseName = "GRAFSHOT";
  FindNextSnapshotNumber(charts);
  // The checks that follow mean something only if the save goes to the name of the link, so the
  // test stops here otherwise.
  ASSERT_EQ(charts.SnapshotNumber, "001");
  charts.SnapshotEnabled = true;
  SaveSnapshot(h.console, charts);
  EXPECT_EQ(ReadFile("victim"), std::vector<uint8_t>({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
  // The link itself gives way to a plain file; writing through it would have changed victim.
  EXPECT_FALSE(std::filesystem::is_symlink("GRAFSHOT.001"));
  EXPECT_EQ(std::filesystem::file_size("GRAFSHOT.001"), 16384u);
  EXPECT_EQ(charts.SnapshotNumber, "002");
}

// EXPECT_EXIT runs the block in a child process, so the size limit ends with it. The limit of 1000
// bytes is below the 16384 of a snapshot, and ignoring SIGXFSZ turns the signal into a failed
// write. Failed checks in the child do not reach the parent, so each has its own exit code: 2 for
// the limit, 3 for the box, 4 for the number and 5 for the files.
TEST_F(SnapshotFileTest, AFullDiskShowsTheFaultBoxKeepsTheNumberAndLeavesNoFile) {
  std::ofstream("GRAFSHOT.004") << "old";
  // A file size limit stands in for a full disk.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        charts.SnapshotBaseName = "GRAFSHOT";
        charts.SnapshotEnabled = true;
        for (const char* number : {"003", "004"}) {
          // 003 has no file yet and 004 has an old one, so the two rounds cover both a leftover
          // part of a file and the loss of earlier contents.
          charts.SnapshotNumber = number;
          SaveSnapshot(h.console, charts);
          ChartScreen screen(h.console);
          if (testing::CellText(screen, 11, 29, 22) != "  SnapShot Not Saved  ") std::_Exit(3);
          if (charts.SnapshotNumber != number) std::_Exit(4);
        }
        // No GRAFSHOT.003, the old GRAFSHOT.004 as it was, no temporary file.
        const bool untouched = std::distance(std::filesystem::directory_iterator("."), {}) == 1 &&
                               ReadFile("GRAFSHOT.004") == std::vector<uint8_t>({'o', 'l', 'd'});
        std::_Exit(untouched ? 0 : 5);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SnapshotFileTest, DialogDefaultsToTheNextGrafshotAndEnterEnablesIt) {
  h.Type("Enter");
  SnapshotNameDialog(h.console, charts);
  EXPECT_EQ(ScreenText(h.console, 6, 26, 28), " Name SnapShot Disk File(s) ");
  EXPECT_EQ(ScreenText(h.console, 10, 25, 17), "SnapShot file => ");
  EXPECT_EQ(ScreenText(h.console, 10, 43, 12), "GRAFSHOT.000");
  // The name starts in column 43 and takes eight places, which puts the dot in column 51. The
  // second byte of that cell is its colour.
  EXPECT_EQ(*(h.console.CellAt(0, 10, 51) + 1), 14) << "the default in yellow";
  EXPECT_EQ(charts.SnapshotBaseName, "GRAFSHOT");
  EXPECT_EQ(charts.SnapshotNumber, "000");
  EXPECT_TRUE(charts.SnapshotEnabled);
  // Then F, F: GRAFSHOT.000 and GRAFSHOT.001.
  SaveSnapshot(h.console, charts);
  SaveSnapshot(h.console, charts);
  EXPECT_EQ(ReadFile("GRAFSHOT.000").size(), 16384u);
  EXPECT_EQ(ReadFile("GRAFSHOT.001").size(), 16384u);
}

// The typed extension is dropped and the number comes from the folder: "pie.xyz" becomes PIE,
// PIE.004 is found, and the next is 005.
TEST_F(SnapshotFileTest, TypedNameIsCutAtTheDotAndUpperCased) {
  TempFolder::Touch("PIE.004");
  h.Type("\"pie.xyz\" Enter");
  SnapshotNameDialog(h.console, charts);
  EXPECT_EQ(charts.SnapshotBaseName, "PIE");
  EXPECT_EQ(charts.SnapshotNumber, "005");
  EXPECT_TRUE(charts.SnapshotEnabled);
  EXPECT_EQ(ScreenText(h.console, 10, 51, 4), ".005");
  // After a typed name the number has colour 13 instead of the 14 of the default.
  EXPECT_EQ(*(h.console.CellAt(0, 10, 51) + 1), 13);
}

TEST_F(SnapshotFileTest, ShortNamesArePaddedWithUnderscores) {
  charts.SnapshotBaseName = "PIE";
  // This number does not survive: opening the dialog scans the folder, finds no PIE files and
  // shows 000.
  charts.SnapshotNumber = "002";
  h.Type("Esc");
  SnapshotNameDialog(h.console, charts);
  // Three letters and five underscores fill the eight places, so the dot stays in column 51. The
  // padding is for display.
  EXPECT_EQ(ScreenText(h.console, 10, 43, 12), "PIE_____.000");
}

// The scan happens before any key is read, so its result, 002 after 000 and 001, stays even when
// the dialog is left with Esc. The flag was off before and is still off.
TEST_F(SnapshotFileTest, EscKeepsTheScannedNumberAndTheEnabledFlag) {
  TempFolder::Touch("GRAFSHOT.000");
  TempFolder::Touch("GRAFSHOT.001");
  h.Type("Esc");
  SnapshotNameDialog(h.console, charts);
  EXPECT_EQ(charts.SnapshotBaseName, "GRAFSHOT");
  EXPECT_EQ(charts.SnapshotNumber, "002");
  EXPECT_FALSE(charts.SnapshotEnabled);
}

TEST_F(SnapshotFileTest, AfterNineNineNineTheDialogStartsTheNewSeries) {
  TempFolder::Touch("GRAFSHOT.998");
  TempFolder::Touch("STARTNEW.000");
  h.Type("Enter");
  SnapshotNameDialog(h.console, charts);
  // 998 is the greatest name, so the last number of the series is still offered and can be saved.
  EXPECT_EQ(charts.SnapshotNumber, "999");
  SaveSnapshot(h.console, charts);
  EXPECT_TRUE(std::filesystem::exists("GRAFSHOT.999"));
  EXPECT_FALSE(charts.SnapshotEnabled);
  // The dialog has to be confirmed again, because saving 999 switched the snapshots off. Its scan
  // now finds GRAFSHOT.999, changes to STARTNEW and goes on after STARTNEW.000.
  h.Type("Enter");
  SnapshotNameDialog(h.console, charts);
  EXPECT_EQ(charts.SnapshotBaseName, "STARTNEW");
  EXPECT_EQ(charts.SnapshotNumber, "001");
  EXPECT_TRUE(charts.SnapshotEnabled);
}

TEST_F(SnapshotFileTest, ABaseNameTheSaveDialogWouldRefuseIsRefusedAndTheDialogComesAgain) {
  // The folder exists, so sub/x is refused for its form and not because the path leads nowhere.
  std::filesystem::create_directory("sub");
  const struct {
    const char* typed;
    const char* message;
  } kCases[] = {
      {"sub/x", "A file name cannot hold / or .. (no other folder)."},
      {"/x", "A file name cannot hold / or .. (no other folder)."},
      {"a*", "A file name cannot hold the wildcards * or ?."},
      {"a\\b", "A file name cannot hold any of \" < > | \\ :"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    // A new console for each name, since the sounds are counted per machine and exactly one is
    // expected for a refusal.
    testing::HeadlessConsole run;
    // Enter hands in the name; Esc is for the dialog that comes back after the refusal.
    run.Type(std::string("\"") + c.typed + "\" Enter Esc");
    SnapshotNameDialog(run.console, charts);
    EXPECT_EQ(charts.SnapshotBaseName, "GRAFSHOT");
    EXPECT_FALSE(charts.SnapshotEnabled);
    // The message is searched for within the row, so its exact column is not fixed by this test.
    EXPECT_NE(ScreenText(run.console, 12, 10, 60).find(c.message), std::string::npos)
        << ScreenText(run.console, 12, 10, 60);
    EXPECT_EQ(ScreenText(run.console, 10, 43, 12), "GRAFSHOT.000") << "the dialog again";
    EXPECT_EQ(run.machine.speaker.cues.size(), 1u);
  }
  // A good name after a refused one is taken.
  h.Type("\"sub/x\" Enter \"pie\" Enter");
  // A single call takes both names: it returns only after the second, accepted one.
  SnapshotNameDialog(h.console, charts);
  EXPECT_EQ(charts.SnapshotBaseName, "PIE");
  EXPECT_TRUE(charts.SnapshotEnabled);

  // The flag is still on from the accepted name, so it is the name itself that stops this save and
  // not the missing-name case.
  charts.SnapshotBaseName = "../X";  // however it got there, it is not written
  charts.SnapshotNumber = "000";
  SaveSnapshot(h.console, charts);
  EXPECT_FALSE(std::filesystem::exists("../X.000"));
  EXPECT_TRUE(std::filesystem::is_empty("sub"));
}

}  // namespace
}  // namespace veldrix::charts
