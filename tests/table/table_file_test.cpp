#include "table/table_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"
#include "support/temp_folder.h"
#include "table/byte_source.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

namespace fs = std::filesystem;

// Binary mode brings the line ends back exactly as stored. A file that cannot be opened gives an
// empty string, so a missing file shows up as a failed comparison.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// function returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder for one test, removed afterwards.
class TableFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> FolderEntries() const { return temp_.Entries(); }
  testing::TempFolder temp_{testing::TempFolder::Enter::kNo};
  // Must stay below temp_: members are initialized in the order of their declaration, and this one
  // takes its path from temp_.
  fs::path folder_ = temp_.path();
};

// The cells cover what a round trip could lose: an empty label, a fraction, a negative number, an
// exponent and the same value twice.
TableState TwoByThree() {
  return testing::TableBuilder("Budget", {"Rent", "Food", ""},
                               {{"May", "700", "250.5", "-3"}, {"June", "700", "1E3", "4"}});
}

TEST_F(TableFileTest, WritesCountsAndCellsLineByLine) {
  const fs::path file = folder_ / "BUDGET.VEL";
  const platform::Result<void> result = WriteTableFile(TwoByThree(), file.string());
  ASSERT_TRUE(result.has_value()) << result.error().why;
  // The first line counts rows and columns of values without the labels. The empty last label
  // leaves a comma and a blank at the end of its line, and that comma is what makes the reader
  // count an empty item there.
  EXPECT_EQ(ReadBytes(file),
            "2,3\r\n"
            "Budget, Rent, Food, \r\n"
            "May, 700, 250.5, -3\r\n"
            "June, 700, 1E3, 4\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"BUDGET.VEL"});
}

// Reads bytes as a table file with one key for the prompt.
bool Read(testing::HeadlessConsole& hc, TableState& state, const std::string& bytes) {
  hc.Type("Enter");
  MemoryByteSource source(bytes);
  return hc.RunUntilKeysUsedUp([&] { table_dialogs::ReadTableFile(hc.console, state, source); });
}

TEST_F(TableFileTest, EveryCellTheFormatCanHoldSurvivesSaveAndReopen) {
  // Each cell is put in turn as a label and as a value, among cells that would show a shift.
  const std::string kCells[] = {
      "Lyon, FR",          // a comma: quoted
      "5,5",               // a decimal comma, as a label or read from a file
      ",",                 // a comma alone
      "  padded  ",        // blanks around it: quoted
      "\ttab",             // a tab in front
      "trailing ",         // one blank after
      "line\r\nbreak",     // a line end
      "5\" tall",          // a double quote inside, nothing to quote: bare
      "ends\"",            // a double quote at its end
      "",                  // empty
      "   ",               // only blanks
      "Caf\x82 \xC4\xB3",  // code page 437 bytes stay bytes
  };
  const fs::path file = folder_ / "KEEP.VEL";
  for (const std::string& cell : kCells) {
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 3}}) {
      TableState state = TwoByThree();
      state.ActiveTable.Cell(row, column) = cell;
      const platform::Result<void> written = WriteTableFile(state, file.string());
      ASSERT_TRUE(written.has_value()) << cell << ": " << written.error().why;
      MemoryByteSource source(ReadBytes(file));
      const TableRead back = ParseTableFile(source);
      ASSERT_TRUE(back.accepted()) << cell << ": " << back.reason;
      EXPECT_TRUE(back.grid == state.ActiveTable)
          << "\"" << cell << "\" at " << row << "," << column;
    }
  }
  // Through the screens too: the statistics come from the values read back.
  testing::HeadlessConsole hc;
  TableState back;
  ASSERT_TRUE(Read(hc, back, ReadBytes(file)));
  EXPECT_EQ(back.TableStatistics.MaxCellValue, 1000);
  EXPECT_TRUE(back.TableStatistics.HasNegativeValue);
}

TEST_F(TableFileTest, OrdinaryCellsAreWrittenAsTheyAlwaysWere) {
  // No quotes where the reading needs none, so the files of earlier saves stay byte for byte.
  TableState state = TwoByThree();
  state.ActiveTable.Cell(0, 2) = "Food, drink";
  state.ActiveTable.Cell(1, 0) = " May";
  EXPECT_EQ(TableFileText(state),
            "2,3\r\n"
            "Budget, Rent, \"Food, drink\", \r\n"
            "\" May\", 700, 250.5, -3\r\n"
            "June, 700, 1E3, 4\r\n");
}

TEST_F(TableFileTest, ACellTheFormatCannotHoldRefusesTheSaveNamingIt) {
  const struct {
    std::string cell;
    const char* cause;
  } kCases[] = {
      {"Say \"hi\", ok",
       "row 1, column 2 of the table: \"Say \"hi\", ok\" holds both a comma and a double quote, "
       "which a table file cannot hold"},
      {"\"quoted\" label",
       "row 1, column 2 of the table: \"\"quoted\" label\" begins with a double quote, which a "
       "table file cannot keep"},
      {" 5\" ",
       "row 1, column 2 of the table: \" 5\" \" has blanks around it and holds a double quote, "
       "which a table file cannot keep"},
      {"a\n\"b",
       "row 1, column 2 of the table: \"a\\n\"b\" holds both a line end and a double quote, "
       "which a table file cannot hold"},
      {"stop\x1Ahere",
       "row 1, column 2 of the table: \"stop\\x1ahere\" holds character 26, which ends a table "
       "file"},
      // Box lines and accented letters whose bytes are also UTF-8 would read back as one letter.
      {"\xC9\x81 box",
       "row 1, column 2 of the table: \"\xC9\x81 box\" would read back as other "
       "characters (a table file's character set is told from its bytes, and these show "
       "another)"},
      // A Greek letter after a letter reads as Windows-1252's accented one.
      {"S\xE3o",
       "row 1, column 2 of the table: \"S\xE3o\" would read back as other characters (a table "
       "file's character set is told from its bytes, and these show another)"},
  };
  const fs::path file = folder_ / "KEEP.VEL";
  WriteBytes(file, "old");
  for (const auto& c : kCases) {
    TableState state = TwoByThree();
    state.ActiveTable.Cell(1, 2) = c.cell;
    const platform::Result<void> result = WriteTableFile(state, file.string());
    ASSERT_FALSE(result.has_value()) << c.cell;
    EXPECT_EQ(result.error().why, c.cause);
    EXPECT_EQ(ReadBytes(file), "old");
  }
}

TEST_F(TableFileTest, AcceptsAnyLayoutOfTheRightItems) {
  // A table file is one run of items, so commas and line ends are interchangeable between them.
  // With counts 1 and 2 the reader stops after 2 * 3 = 6 cells, and whatever follows does no harm.
  // In the last case 1.4 rounds to 1 and 2.5 to the even 2.
  const std::string files[] = {
      "1 , 2\r\nT, A, B\r\nR, 1, 2\r\n",
      "1\r\n2\r\nT\r\nA\r\nB\r\nR\r\n1\r\n2\r\n",
      "1,2\nT,A,B,R,1,2",
      "1,2\rT,A,B\rR,1,2\r\nextra, text, never read",
      "1,2\r\nT,A,B\r\nR,1,2\x1A garbage after Ctrl+Z",
      "1.4,2.5\r\nT,A,B\r\nR,1,2\r\n",  // counts are rounded, halves to even
  };
  for (const auto& bytes : files) {
    testing::HeadlessConsole hc;
    TableState state;
    // Set beforehand so that an accepted file can be seen to clear it.
    state.TableExchanged = true;
    ASSERT_TRUE(Read(hc, state, bytes)) << bytes;
    EXPECT_TRUE(state.TableActive) << bytes;
    EXPECT_FALSE(state.TableExchanged);
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(state.ColumnCount, 2);
    EXPECT_EQ(state.ActiveTable.Cell(0, 0), "T");
    EXPECT_EQ(state.ActiveTable.Cell(1, 2), "2") << bytes;
    // The prompt was shown and the screen then cleared.
    EXPECT_EQ(testing::RowText(hc.console, 22, 1, 80), std::string(80, ' '));
  }
}

struct RefusalCase {
  std::string bytes;
  int rows;  // the counts afterwards
  int columns;
};

TEST_F(TableFileTest, RefusedFilesKeepTheGridAndTheFilesCounts) {
  const RefusalCase cases[] = {
      {"0,5\r\n", 0, 5},
      {"13,2\r\n", 13, 2},
      {"4\r\nhello, world\r\n", 4, 0},
      {"-1,3\r\n", -1, 3},
      {"70000,99999999999\r\n", 32767, 32767},
      {"", 0, 0},
      // Binary data is refused before the reader reads any count: the counts stay.
      {std::string("\0\x01\xFF\xFE,\x7F", 6), 2, 3},
      {"ID;PWXL;N;E\r\nB;Y3;X4\r\n", 0, 0},  // a file of another kind
      {"2,2\r\nT,A,B\r\nR,1,2\r\n", 2, 2},   // ends before its last row
      {"1,2\r\nT,A,B\r\nR,1", 1, 2},         // ends before its last cell
  };
  for (const auto& c : cases) {
    testing::HeadlessConsole hc;
    TableState state = TwoByThree();
    state.TableActive = true;
    state.ActiveFileName = "BAD.VEL     ";
    const TableGrid before = state.ActiveTable;
    ASSERT_TRUE(Read(hc, state, c.bytes)) << c.bytes;
    EXPECT_FALSE(state.TableActive) << c.bytes;
    EXPECT_TRUE(state.ActiveTable == before) << c.bytes;
    EXPECT_EQ(state.RowCount, c.rows) << c.bytes;
    EXPECT_EQ(state.ColumnCount, c.columns) << c.bytes;
    EXPECT_EQ(testing::RowText(hc.console, 19, 47, 72), "Cannot use this data file.");
    EXPECT_EQ(testing::RowText(hc.console, 11, 33, 65),
              std::string() + "════════════════════════════════╝");
    EXPECT_EQ(testing::AttributeAt(hc.console, 11, 33), 3);
    EXPECT_EQ(testing::RowText(hc.console, 17, 12, 34), "Reading BAD.VEL file...");
    EXPECT_EQ(testing::RowText(hc.console, 17, 46, 73), " Press [Enter] to Continue. ");
    EXPECT_EQ(testing::AttributeAt(hc.console, 17, 53), 132);
    EXPECT_EQ(hc.machine.speaker.cues.size(), 1u);
  }
}

// The old file, which a failed save must leave exactly as it was.
constexpr char kOldFile[] = "1,1\r\nOld, L\r\nR, 5\r\n";

TEST_F(TableFileTest, NothingIsWrittenThatTheReadersWouldRefuse) {
  // The same bounds both ways: what S or convert writes, V and the command line read.
  const struct {
    const char* name;
    // Row and column as Cell takes them, with 0 for the labels, so row 0, column 1 is the first
    // column label. The two value cases fail for different reasons: 1e309 lies beyond the largest
    // double, about 1.8e308, while the hex number is a valid double but more than 2147483647.
    int row;
    int column;
    std::string cell;
    const char* cause;
  } kCases[] = {
      {"a label over the item bound", 0, 1, std::string(32768, 'x'),
       "row 0, column 1 of the table is longer than 32767 characters: the table file could not "
       "be read back"},
      {"a value no number holds", 2, 3, "1e309",
       "row 2, column 3 of the table: \"1e309\" is too large to be a number: the table file "
       "could not be read back"},
      {"a value beyond what a chart draws", 1, 1, "&HFFFFFFFFF",
       "row 1, column 1 of the table: \"&HFFFFFFFFF\" is beyond what a chart can draw (at most "
       "2147483647): the table file could not be read back"},
  };
  const fs::path file = folder_ / "KEEP.VEL";
  WriteBytes(file, kOldFile);
  for (const auto& c : kCases) {
    // A fresh table for each case, so that only one cell at a time can cause the refusal.
    TableState state = TwoByThree();
    state.ActiveTable.Cell(c.row, c.column) = c.cell;
    const platform::Result<void> result = WriteTableFile(state, file.string());
    ASSERT_FALSE(result.has_value()) << c.name;
    EXPECT_EQ(result.error().why, c.cause) << c.name;
    EXPECT_EQ(ReadBytes(file), kOldFile) << c.name;
  }
  // The same kinds of cell exactly at their limits must still be written and accepted: 32767
  // characters, and the largest value a chart can draw with a minus sign.
  TableState longest = TwoByThree();
  longest.ActiveTable.Cell(0, 1) = std::string(32767, 'x');
  longest.ActiveTable.Cell(1, 1) = "-2147483647";
  ASSERT_TRUE(WriteTableFile(longest, file.string()).has_value());
  MemoryByteSource source(ReadBytes(file));
  EXPECT_TRUE(ParseTableFile(source).accepted());
}

TEST_F(TableFileTest, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  const fs::path file = folder_ / "KEEP.VEL";
  WriteBytes(file, kOldFile);

  // A name the file system refuses.
  const std::string too_long = (folder_ / std::string(300, 'N')).string();
  // 300 characters are more than the 255 bytes that common file systems allow for one name.
  platform::Result<void> result = WriteTableFile(TwoByThree(), too_long);
  ASSERT_FALSE(result.has_value());
  EXPECT_NE(result.error().why.find("File name too long"), std::string::npos) << result.error().why;

  // A folder that does not exist.
  result = WriteTableFile(TwoByThree(), (folder_ / "missing" / "X.VEL").string());
  ASSERT_FALSE(result.has_value());
  EXPECT_NE(result.error().why.find("No such file or directory"), std::string::npos)
      << result.error().why;

  // A directory standing where the file should go.
  fs::create_directory(folder_ / "SUBDIR.VEL");
  // With a file inside, the directory could not be removed by a plain rmdir to make room for the
  // table.
  WriteBytes(folder_ / "SUBDIR.VEL" / "inside", "x");
  result = WriteTableFile(TwoByThree(), (folder_ / "SUBDIR.VEL").string());
  ASSERT_FALSE(result.has_value());
  EXPECT_FALSE(result.error().why.empty());

  // The disk filling up while writing (a file size limit stands in for a full disk).
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  // Ten bytes are enough for the line of counts but not for the labels, so the write breaks off
  // partway. Only the soft limit is lowered, which lets the process raise it again without
  // privileges.
  small.rlim_cur = 10;
  // Writing past the limit raises SIGXFSZ, which by default ends the process. While it is ignored
  // the write fails with an error instead, and WriteTableFile can report it.
  auto* old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  result = WriteTableFile(TwoByThree(), file.string());
  // Limit and handler are put back before the result is checked, because a failing ASSERT returns
  // at once and would leave the small limit on for the tests that follow.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(result.has_value());
  EXPECT_NE(result.error().why.find("Cannot write"), std::string::npos) << result.error().why;

  EXPECT_EQ(ReadBytes(file), kOldFile);
  std::vector<std::string> entries = FolderEntries();
  // A directory listing has no fixed order, so it is sorted before the comparison. What is left
  // are the two entries made above, and none from the four failed saves.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"KEEP.VEL", "SUBDIR.VEL"}));
}

TEST_F(TableFileTest, ReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  const fs::path file = folder_ / "KEEP.VEL";
  WriteBytes(file, kOldFile);
  // Without write permission on the folder no entry can be created, renamed or removed in it, even
  // though KEEP.VEL itself may still be writable. The save is refused all the same, so it cannot
  // be a plain overwrite of the old file.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const platform::Result<void> result = WriteTableFile(TwoByThree(), file.string());
  ASSERT_FALSE(result.has_value());
  EXPECT_NE(result.error().why.find("Permission denied"), std::string::npos) << result.error().why;
  EXPECT_EQ(ReadBytes(file), kOldFile);
}

TEST_F(TableFileTest, ReplacingAFileKeepsItsMode) {
  const fs::path file = folder_ / "MODE.VEL";
  WriteBytes(file, kOldFile);
  ::chmod(file.c_str(), 0640);
  // A new file put in the place of the old one would get a default mode, so the 0640 has to be
  // carried over on purpose.
  ASSERT_TRUE(WriteTableFile(TwoByThree(), file.string()).has_value());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // st_mode also holds the file type, which the mask 0777 cuts off.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace veldrix::table
