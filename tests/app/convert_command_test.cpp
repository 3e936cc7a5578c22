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
        "\xEF\xBB\xBF\"Sales, 2024\",\"Q1\",\" Q2\"\r\n"
        "\"Caf\xC3\xA9 \"\"Nord\"\"\",1.5,-2\r\n"
        "East,3,4\r\n");
  const Run run = Program("convert in.csv OUT.VEL");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The comma and the blank in front are kept by quotes; the quotes inside need none.
  EXPECT_EQ(Read("OUT.VEL"),
            "2,2\r\n"
            "\"Sales, 2024\", Q1, \" Q2\"\r\n"
            "Caf\x82 \"Nord\", 1.5, -2\r\n"
            "East, 3, 4\r\n");
}

TEST_F(Convert, ACellATableFileCannotHoldIsRefusedAsSRefusesIt) {
  Write("in.tsv", "T\tA\tB\n\"Say \"\"hi\"\", ok\"\t1\t2\n");
  const Run run = Program("convert in.tsv OUT.VEL");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "veldrix2: OUT.VEL: row 2, column A: \"Say \"hi\", ok\" holds both a comma and a "
            "double quote, which a table file cannot hold\n");
  EXPECT_FALSE(Exists("OUT.VEL"));
  // CSV holds it.
  ASSERT_EQ(Program("convert in.tsv OUT.csv").status, 0);
  EXPECT_EQ(Read("OUT.csv"), "T,A,B\r\n\"Say \"\"hi\"\", ok\",1,2\r\n");
}

// A table with what each format must keep: commas, double quotes, blanks around a label,
// code page 437 letters and box lines, negative and decimal values, an exponent, an empty cell.
constexpr char kRichTable[] =
    "\"Caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x82 \"\"best\"\", 2024\",\"Lyon, FR\",Z\xC3\xBCrich,"
    "\" padded \"\r\n"
    "\"\"\"q\"\" x\",-3.25,1E3,0.5\r\n"
    "\xE2\x95\x91 box \xE2\x95\x9A,12,,-7\r\n";

// Years as column labels: a first row of bare numbers is read as data, so every format must
// keep them labels.
TEST_F(Convert, NumbersAsLabelsStayLabelsInEveryFormat) {
  const std::string years =
      "2,3\r\nProfit, 2021, 2022, 2023\r\nShop, 1.5, -3, 8\r\nWeb, 2, 4, 6\r\n";
  Write("years.VEL", years);
  for (const char* out : {"y.csv", "y.tsv", "y.xlsx", "y.slk", "y.dif"}) {
    ASSERT_EQ(Program(std::string("convert years.VEL ") + out).status, 0) << out;
    const Run back = Program(std::string("convert ") + out + " back.VEL");
    ASSERT_EQ(back.status, 0) << out << ": " << back.err;
    EXPECT_EQ(back.err, "") << out;
    EXPECT_EQ(Read("back.VEL"), years) << out;
  }
}

TEST_F(Convert, EachFormatReadsBackAsTheSameTable) {
  Write("rich.csv", kRichTable);
  ASSERT_EQ(Program("convert rich.csv want.csv").status, 0);
  EXPECT_EQ(Read("want.csv"), kRichTable);  // CSV out is the CSV in, where nothing was loose
  std::string empty_as_zero = kRichTable;
  empty_as_zero.replace(empty_as_zero.find(",12,,"), 5, ",12,0,");
  for (const auto& [out, want] : {std::pair<const char*, std::string>{"a.csv", kRichTable},
                                  {"a.TSV", kRichTable},
                                  {"a.dif", empty_as_zero},  // an empty value, as DIF holds it
                                  {"a.Dif", empty_as_zero}}) {
    const Run there = Program(std::string("convert rich.csv ") + out);
    ASSERT_EQ(there.status, 0) << out << ": " << there.err;
    const Run back = Program(std::string("convert ") + out + " back.csv");
    ASSERT_EQ(back.status, 0) << out << ": " << back.err;
    EXPECT_EQ(Read("back.csv"), want) << out;
  }
  // DIF is in Windows-1252, as spreadsheets read it, when every character has a form there.
  // Not when a byte is one a code page 437 file is told by (\xBD, \xD6 for ½, Ö there).
  Write("latin.csv", "Caf\xC3\xA9,Z\xC3\xBCrich,\xC2\xA3\r\nr\xC3\xA9,1,2\r\n");
  Write("upper.csv", "Caf\xC3\xA9,\xC3\x96l,\xC2\xBD\r\nr\xC3\xA9,1,2\r\n");
  ASSERT_EQ(Program("convert latin.csv latin.dif").status, 0);
  ASSERT_EQ(Program("convert upper.csv upper.dif").status, 0);
  EXPECT_NE(Read("latin.dif").find("\"Caf\xE9\"\r\n"), std::string::npos);
  EXPECT_NE(Read("latin.dif").find("\"\xA3\"\r\n"), std::string::npos);
  EXPECT_NE(Read("upper.dif").find("\"Caf\xC3\xA9\"\r\n"), std::string::npos);
  for (const char* name : {"latin", "upper"}) {
    ASSERT_EQ(Program(std::string("convert ") + name + ".dif back.csv").status, 0);
    EXPECT_EQ(Read("back.csv"), Read(std::string(name) + ".csv")) << name;
  }

  // A table file and SYLK cannot hold all of that; what they can hold comes back.
  Write("plain.csv",
        "Caf\xC3\xA9 \xE2\x94\x80 \"best\",Lyon FR,Z\xC3\xBCrich,\" padded \"\r\n"
        "q x,-3.25,1E3,0.5\r\n"
        "\xE2\x95\x91 box,12,,-7\r\n");
  ASSERT_EQ(Program("convert plain.csv want.csv").status, 0);
  for (const char* out : {"a.VEL", "a.vel", "a.slk", "OUT"}) {
    const Run there = Program(std::string("convert plain.csv ") + out);
    ASSERT_EQ(there.status, 0) << out << ": " << there.err;
    ASSERT_EQ(Program(std::string("convert ") + out + " back.csv").status, 0) << out;
    EXPECT_EQ(Read("back.csv"), Read("want.csv")) << out;
  }
  EXPECT_EQ(Read("a.slk").substr(0, 23), "ID;PVELDRIX2\r\nB;Y3;X4\r\n");
}

TEST_F(Convert, TheFormatIsNamedOrToldByTheExtension) {
  Write("t.csv", "T,A\nr,1.5\n");
  const struct {
    const char* arguments;
    const char* begins;  // of what is written to OUT or standard output
  } kCases[] = {
      {"convert t.csv - ", "1,1\r\n"},  // standard output: a table file, as always
      {"convert --format csv t.csv -", "T,A\r\n"},
      {"convert t.csv - --format=TSV", "T\tA\r\n"},
      {"convert t.csv - --format dif", "TABLE\r\n"},
      {"convert t.csv - --format slk", "ID;P"},
      {"convert t.csv - --format xlsx", "PK\x03\x04"},
      {"convert t.csv /dev/stdout --format vel", "1,1\r\n"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
    EXPECT_TRUE(run.out.starts_with(c.begins)) << c.arguments;
  }
  ASSERT_EQ(Program("convert t.csv OUT.XLSX").status, 0);
  EXPECT_EQ(Read("OUT.XLSX").substr(0, 4), "PK\x03\x04");
  // --format wins over the extension.
  ASSERT_EQ(Program("convert t.csv OUT.VEL --format csv").status, 0);
  EXPECT_EQ(Read("OUT.VEL"), "T,A\r\nr,1.5\r\n");
}

TEST_F(Convert, AFormatItDoesNotWriteIsRefusedBeforeAnyWork) {
  const struct {
    const char* arguments;
    const char* error;
  } kCases[] = {
      {"convert missing.csv out.ods",
       "out.ods: convert writes vel, csv, tsv, xlsx, slk, dif (by OUT's extension, or --format "
       "NAME), not \".ods\""},
      {"convert missing.csv dir.d/out.",
       "dir.d/out.: convert writes vel, csv, tsv, xlsx, slk, dif (by OUT's extension, or "
       "--format NAME), not \".\""},
      {"convert missing.csv out.csv --format ods",
       "--format takes one of vel, csv, tsv, xlsx, slk, dif, not \"ods\""},
      {"convert missing.csv out.csv --format", "--format needs a value"},
      {"convert missing.csv out.csv --format csv --format=tsv",
       "--format is given twice; give each option once"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(run.err.starts_with(std::string("veldrix2: ") + c.error)) << run.err;
    EXPECT_FALSE(Exists("out.ods"));
  }
}

TEST_F(Convert, ASpreadsheetIsRefusedWhatItWouldNotGiveBack) {
  Write("word.VEL", "1,1\r\nT, A\r\nr, n/a\r\n");
  Write("comma.VEL", "1,1\r\nT, \"Lyon, FR\"\r\nr, 5\r\n");
  const struct {
    const char* arguments;
    const char* error;
  } kCases[] = {
      {"convert word.VEL out.csv",
       "out.csv: row 2, column B: \"n/a\" is not a number, and a spreadsheet written here "
       "holds only numbers below its labels"},
      {"convert word.VEL out.xlsx",
       "out.xlsx: row 2, column B: \"n/a\" is not a number, and a spreadsheet written here "
       "holds only numbers below its labels"},
  };
  for (const auto& c : kCases) {
    const Run run = Program(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.err, std::string("veldrix2: ") + c.error + "\n");
  }
  EXPECT_FALSE(Exists("out.csv"));
  EXPECT_FALSE(Exists("out.xlsx"));
  // A SYLK file keeps a text's commas (and doubles its semicolons): it reads back whole.
  ASSERT_EQ(Program("convert comma.VEL out.slk").status, 0);
  ASSERT_EQ(Program("convert out.slk back.VEL").status, 0);
  EXPECT_EQ(Read("back.VEL"), Read("comma.VEL"));
  // The table file of a word among the values converts as S saves it.
  ASSERT_EQ(Program("convert word.VEL out.VEL").status, 0);
  EXPECT_EQ(Read("out.VEL"), Read("word.VEL"));
}

TEST_F(Convert, TheProgramsOwnFilesConvertToo) {
  const std::string examples = std::string(VELDRIX_SOURCE_DIR) + "/examples/";
  for (const char* name : {"PROFIT.VEL", "BUDGET.SLK", "HARVEST.DIF"}) {
    const Run run = Program("convert " + examples + name + " OUT.VEL");
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    // A table file starts with its row count, so the first character has to be a digit from 1 to
    // 9. An empty file fails too, as nothing is found in it. Each round writes over the OUT.VEL of
    // the one before.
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

// The table is read before the terminal is needed, so a bad file gives the same kind of message
// and status as convert does.
TEST_F(Convert, AFileRefusedAtStartIsReportedBeforeTheTerminal) {
  Write("bad.csv", "T,A\nr1,x\n");
  const Run run = Program("bad.csv");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "veldrix2: bad.csv: row 2, column B: \"x\" is not a number\n");
}

// A failing disk (tests/preload/eio_read_shim.c): the file's first bytes, then EIO.
std::string FailingAfter(const std::string& file, size_t bytes) {
  // The result is a prefix of environment settings for the command. AddressSanitizer stops at
  // startup when another library is loaded ahead of it, so its link order check is turned off; the
  // shell expands $ASAN_OPTIONS, which keeps the options already set.
  return std::string("LD_PRELOAD=") + VELDRIX_EIO_SHIM + " VELDRIX_EIO_FILE=" + file +
         " VELDRIX_EIO_AFTER=" + std::to_string(bytes) +
         " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0";
}

TEST_F(Convert, AReadErrorPartWayRefusesTheTableAndWritesNothing) {
  // Cut after the "1" of the last cell's "10", what was read would pass for a whole table.
  const std::string table = "2,1\r\nT, A\r\nR1, 5\r\nR2, 10\r\n";
  Write("IN.VEL", table);
  // The last "10" begins at offset 22, so 23 bytes get through and the final one is its "1".
  // Without the error, R2 would read as 1 instead of 10.
  const std::string failing = FailingAfter("IN.VEL", table.rfind("10") + 1);
  for (const char* arguments : {"convert IN.VEL OUT.VEL", "IN.VEL"}) {
    // Standard input is empty, so the form that starts the program cannot sit waiting for keys if
    // it gets past the read error.
    const Run run = Program(arguments, "< /dev/null", failing);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err, "veldrix2: IN.VEL: could not be read: Input/output error\n") << arguments;
  }
  EXPECT_FALSE(Exists("OUT.VEL"));
  // The same file without the failing read converts, which pins the refusals above on the error
  // and not on the table.
  EXPECT_EQ(Program("convert IN.VEL OUT.VEL").status, 0) << "the file itself is good";
}

}  // namespace
}  // namespace veldrix::app
