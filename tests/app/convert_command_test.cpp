// `veldrix2 convert`: the table file S would write, warnings for what it cannot keep, and
// refusals that write nothing.
#include "app/convert_command.h"

#include <gtest/gtest.h>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

using Convert = testing::WorkFolder;

TEST_F(Convert, ACsvWithQuotesCrLfAndAByteOrderMark) {
  Write("in.csv",
        "\xEF\xBB\xBF\"Sales, 2024\",\"Q1\",Q2\r\n"
        "\"Caf\xC3\xA9 \"\"Nord\"\"\",1.5,-2\r\n"
        "East,3,4\r\n");
  const Run run = Program("convert in.csv OUT.VEL");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Read("OUT.VEL"),
            "2,2\r\n"
            "Sales, 2024, Q1, Q2\r\n"
            "Caf\x82 \"Nord\", 1.5, -2\r\n"
            "East, 3, 4\r\n");
  EXPECT_EQ(run.err,
            "veldrix2: warning: OUT.VEL: row 1, column A: \"Sales, 2024\" holds a comma, which "
            "splits it in two\n");
}

TEST_F(Convert, EveryCellATableFileLosesIsNamed) {
  Write("in.tsv", "T\t\" x\"\tB\n\"\"\"q\"\"\"\t1\t2\n");
  const Run run = Program("convert in.tsv OUT.VEL");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "veldrix2: warning: OUT.VEL: row 1, column B: \" x\" has blanks around it, which are "
            "dropped\n"
            "veldrix2: warning: OUT.VEL: row 2, column A: \"\"q\"\" begins with a double quote, "
            "which makes the reader take text up to the next one\n");
  EXPECT_EQ(Read("OUT.VEL"), "1,2\r\nT,  x, B\r\n\"q\", 1, 2\r\n");
}

TEST_F(Convert, TheProgramsOwnFilesConvertToo) {
  const std::string examples = std::string(VELDRIX_SOURCE_DIR) + "/examples/";
  for (const char* name : {"PROFIT.VEL", "BUDGET.SLK", "HARVEST.DIF"}) {
    const Run run = Program("convert " + examples + name + " OUT.VEL");
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(Read("OUT.VEL").substr(0, 1).find_first_of("123456789"), 0u) << name;
  }
  // A table file written by S and converted comes out the same.
  Write("A.VEL", "2,1\r\nT, C\r\nr1, 5\r\nr2, 6\r\n");
  ASSERT_EQ(Program("convert A.VEL B.VEL").status, 0);
  EXPECT_EQ(Read("B.VEL"), Read("A.VEL"));
}

TEST_F(Convert, RefusalsGiveTheirReasonAndWriteNothing) {
  std::string big = "T";
  for (int c = 1; c <= 13; ++c) big += ",c" + std::to_string(c);
  big += "\nr";
  for (int c = 1; c <= 13; ++c) big += "," + std::to_string(c);
  big += "\n";
  Write("wide.csv", big);
  std::string tall = "T,A\n";
  for (int r = 1; r <= 13; ++r) tall += "r" + std::to_string(r) + ",1\n";
  Write("tall.csv", tall);
  Write("bad.csv", "T,A,B,C\nr1,1,2,3\nr2,1,2,3\nr3,4,5,n/a\n");
  Write("labels.csv", "T,A,B\n");
  Write("nocolumn.csv", "T\nr1\nr2\n");
  Write("quote.csv", "T,A\n\"r1,1\n");
  Write("BAD.VEL", "20,3\r\n");
  Write("BAD.DIF", "TABLE\r\n0,1\r\n\"\"\r\n");
  Write("NOT.SLK", "hello\r\n");
  Write("LONG.VEL", "1,1\r\n\"" + std::string(32768, 'x') + "\"\r\n");
  const struct {
    const char* file;
    const char* error;
  } kCases[] = {
      {"wide.csv",
       "13 columns of values; a table holds at most 12: pick them with --columns (--columns "
       "1-12 or --columns 2-13)"},
      {"tall.csv",
       "13 rows of values; a table holds at most 12: pick them with --rows (--rows 1-12 or "
       "--rows 2-13)"},
      {"bad.csv", "row 4, column D: \"n/a\" is not a number"},
      {"labels.csv",
       "no row of values: the first row holds the title and the column labels, the rows below "
       "it the values"},
      {"nocolumn.csv",
       "no column of values: the first column holds the row labels, the columns to its right "
       "the values"},
      {"quote.csv",
       "row 2: a quoted cell is not closed (a cell that begins with a double quote ends at the "
       "next one; a quote inside it is written twice)"},
      {"BAD.VEL", "Cannot use this data file."},
      {"BAD.DIF",
       "This DIF file does not match the requirements of the program: the header has no "
       "VECTORS entry (the number of columns)"},
      {"NOT.SLK", "This is not a SYLK file: the first record must begin with ID;P"},
      {"LONG.VEL", "An item is longer than 32767 characters."},
      {".", "not a plain file"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(std::string("convert ") + c.file + " OUT.VEL");
    EXPECT_EQ(run.status, 2) << c.file;
    EXPECT_EQ(run.err, std::string("veldrix2: ") + c.file + ": " + c.error + "\n") << c.file;
    EXPECT_FALSE(Exists("OUT.VEL")) << c.file;
  }
}

TEST_F(Convert, AFileRefusedAtStartIsReportedBeforeTheTerminal) {
  Write("bad.csv", "T,A\nr1,x\n");
  const Run run = Program("bad.csv");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "veldrix2: bad.csv: row 2, column B: \"x\" is not a number\n");
}

// A failing disk (tests/preload/eio_read_shim.c): the file's first bytes, then EIO.
std::string FailingAfter(const std::string& file, size_t bytes) {
  return std::string("LD_PRELOAD=") + VELDRIX_EIO_SHIM + " VELDRIX_EIO_FILE=" + file +
         " VELDRIX_EIO_AFTER=" + std::to_string(bytes) +
         " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0";
}

TEST_F(Convert, AReadErrorPartWayRefusesTheTableAndWritesNothing) {
  // Cut after the "1" of the last cell's "10", what was read would pass for a whole table.
  const std::string table = "2,1\r\nT, A\r\nR1, 5\r\nR2, 10\r\n";
  Write("IN.VEL", table);
  const std::string failing = FailingAfter("IN.VEL", table.rfind("10") + 1);
  for (const char* arguments : {"convert IN.VEL OUT.VEL", "IN.VEL"}) {
    const Run run = Program(arguments, "< /dev/null", failing);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err, "veldrix2: IN.VEL: could not be read: Input/output error\n") << arguments;
  }
  EXPECT_FALSE(Exists("OUT.VEL"));
  EXPECT_EQ(Program("convert IN.VEL OUT.VEL").status, 0) << "the file itself is good";
}

}  // namespace
}  // namespace veldrix::app
