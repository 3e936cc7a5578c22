// The CSV and TSV reader: delimiters, quoting, line ends, text in code page 437, the cells a
// spreadsheet leaves around a table.
#include "table/csv_import.h"

#include <gtest/gtest.h>

#include "table/csv_fields.h"

namespace veldrix::table {
namespace {

// The grid as lines of cells joined by "|", for comparing whole tables at once.
std::string Dump(const CsvTable& csv) {
  // Both loops start at 0, so the title and the labels are part of the text and a table of 2 rows
  // gives 3 lines. An empty cell leaves nothing between its bars, as in "r1||2".
  std::string text;
  for (int r = 0; r <= csv.rows; ++r) {
    for (int c = 0; c <= csv.columns; ++c) text += (c ? "|" : "") + csv.grid.Cell(r, c);
    text += "\n";
  }
  return text;
}

// The cases pin what counts towards the choice. Semicolons in the second line do not, nor do
// commas inside quotes: "a,b,c";X;Y gives a semicolon. In T;A,B;C,D,E the three commas win over
// the two semicolons. Text with no delimiter at all, even empty text, gives a comma.
TEST(CsvDelimiter, TheFirstLineDecides) {
  const struct {
    const char* text;
    char delimiter;
  } kCases[] = {
      {"T,A,B\n1;2;3;4\n", ','}, {"T;A;B\n", ';'}, {"T\tA\tB\r\n", '\t'},  {"\"a,b,c\";X;Y\n", ';'},
      {"T\tA,B\tC\n", '\t'},     {"Title\n", ','}, {"T;A,B;C,D,E\n", ','}, {"", ','},
  };
  for (const auto& c : kCases) EXPECT_EQ(CsvDelimiter(c.text), c.delimiter) << c.text;
}

// Every case: what the file reads as (its cells, or its refusal) and what the user is told.
TEST(CsvImport, ReadsAsItsPeersDo) {
  const struct {
    const char* name;
    const char* bytes;
    const char* table;    // the cells, when accepted
    const char* refusal;  // or why not
    const char* notes;    // joined by "\n"
  } kCases[] = {
      {"commas, LF", "T,A,B\nr1,1,2\nr2,3,4\n", "T|A|B\nr1|1|2\nr2|3|4\n", "", ""},
      {"CR LF, no line end at the end", "T,A\r\nr1,5\r\nr2,-6", "T|A\nr1|5\nr2|-6\n", "", ""},
      {"byte-order mark", "\xEF\xBB\xBFT,A\nr,1e3\n", "T|A\nr|1e3\n", "", ""},
      // The mark is dropped before the bytes are decoded, or it would be three letters of
      // Windows-1252 in front of a quoted title (found by the CSV fuzz target).
      {"byte-order mark in a file that is not UTF-8", "\xEF\xBB\xBF\"T\xE9\",A\nr,1\n",
       "T\x82|A\nr|1\n", "", ""},
      {"RFC 4180 quoting", "\"T, x\",\"say \"\"hi\"\"\"\nr,\" 7 \"\n", "T, x|say \"hi\"\nr|7\n", "",
       ""},
      {"a quote inside a cell that is not quoted is a character of it",
       "Height,5'11\",37\xC2\xB0"
       "36'37.8\"N\nr,1,2\n",
       "Height|5'11\"|37\xF8"
       "36'37.8\"N\nr|1|2\n",
       "", ""},
      {"a line break inside a quoted label is a blank, and said",
       "T,\"two\nlines\",\"C\r\nR\"\n\"x\ny\",1,2\n", "T|two lines|C R\nx y|1|2\n", "",
       "a line break in a cell became a blank (a label is one line): row 1, column B; row "
       "1, column C; row 2, column A"},
      {"tabs keep blanks inside cells", "My title\tA b\n r \t 2 \n", "My title|A b\nr|2\n", "", ""},
      {"semicolons and decimal commas", "T;A;B\nr;1,5;-0,25\n", "T|A|B\nr|1.5|-0.25\n", "", ""},
      {"tabs and decimal commas", "T\tA\tB\nr\t120,5\t\"-0,25\"\n", "T|A|B\nr|120.5|-0.25\n", "",
       ""},
      {"a decimal comma is a point in values only", "T;A;1,5\n2,5;3;4,5\n", "T|A|1,5\n2,5|3|4.5\n",
       "", ""},
      {"a quoted decimal comma among commas is text, as spreadsheets read it", "T,A\nr,\"120,5\"\n",
       "", "row 2, column B: \"120,5\" is not a number", ""},
      {"row 1 of numbers is data, not labels", "/usr/bin,372756\n/usr/lib,1200\n",
       "|1\n/usr/bin|372756\n/usr/lib|1200\n", "",
       "row 1 holds numbers: taken as data, not labels"},
      {"a title row above the labels", "Sales 2026,,\n,Q1,Q2\nNorth,1,2\n",
       "Sales 2026|Q1|Q2\nNorth|1|2\n", "", ""},
      {"empty cells count 0", "T,A,B\nr1,,2\nr2,3\n", "T|A|B\nr1||2\nr2|3|\n", "", ""},
      {"many empty rows among the rows", "T,A\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\nr,1\nx,2\n,\n",
       "T|A\nr|1\nx|2\n", "", ""},
      {"what spreadsheets leave around a table", "T,A,,\nr1,1,,\n,,,\n\n,,\n", "T|A\nr1|1\n", "",
       ""},
      {"UTF-8 in code page 437, the rest transliterated, once per file",
       "Caf\xC3\xA9 \xC2\xA3\xC2\xBD,\xC3\x9C"
       "ber k\xE2\x82\xAC\n"
       "S\xC3\xA3o Paulo \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93 \xF0\x9F\x98\x80,1\n",
       "Caf\x82 \x9C\xAB|\x9A"
       "ber kEUR\nSao Paulo \"q\" - ?|1\n",
       "",
       "characters with no code page 437 form were replaced: row 1, column B \"\xC3\x9C"
       "ber k\xE2\x82\xAC\" as \"\xC3\x9C"
       "ber kEUR\"; row 2, column A \"S\xC3\xA3o Paulo \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93 "
       "\xF0\x9F\x98\x80\" as \"Sao Paulo \"q\" - ?\""},
      {"bytes that are not UTF-8 are Windows-1252", "Z\xFCrich,\x80,\x81\nr,1\n",
       "Z\x81rich|EUR|?\nr|1|\n", "",
       "characters with no code page 437 form were replaced: row 1, column B \"\xE2\x82\xAC\" as "
       "\"EUR\"; row 1, column C \"?\" as \"?\""},
      {"not a number", "T,A,B\nr1,1,2\nr2,3,4\nr3,5,n/a\n", "",
       "row 4, column C: \"n/a\" is not a number", ""},
      {"a decimal comma with commas as delimiters", "T;A\nr;1,2,3\n", "",
       "row 2, column B: \"1,2,3\" is not a number", ""},
      {"two points", "T,A\nr,1.2.3\n", "", "row 2, column B: \"1.2.3\" is not a number", ""},
      {"an exponent without digits", "T,A\nr,1e\n", "", "row 2, column B: \"1e\" is not a number",
       ""},
      {"a sign alone", "T,A\nr,-\n", "", "row 2, column B: \"-\" is not a number", ""},
      {"hexadecimal", "T,A\nr,&H1F\n", "", "row 2, column B: \"&H1F\" is not a number", ""},
      {"a quote inside a value that is not quoted", "T,A\n\n,,\nr,1\"x\"\n", "",
       "row 4, column B: \"1\"x\"\" is not a number", ""},
      {"a quoted cell that is not closed", "T,A\n\n,,\nr,\"1\n", "",
       "row 4: a quoted cell is not closed (a cell that begins with a double quote ends at the "
       "next one; a quote inside it is written twice)",
       ""},
      {"text after a closing quote", "T,A\nr,\"1\"2\n", "",
       "row 2: text follows the closing quote of a quoted cell (a quote inside a quoted cell is "
       "written twice)",
       ""},
      {"a value no number holds", "T,A,B\nr,1,1e309\n", "",
       "row 2, column C: \"1e309\" is too large to be a number", ""},
      {"a value beyond what a chart draws", "T,A\nr,-2147483648\n", "",
       "row 2, column B: \"-2147483648\" is beyond what a chart can draw (at most 2147483647)", ""},
      {"an escape sequence in a refused cell is shown escaped", "T,A\nr,\x1B[2J\n", "",
       "row 2, column B: \"\\x1b[2J\" is not a number", ""},
      {"an empty file", "", "", "the file holds no table", ""},
      {"only empty records", "\n\n,,\n", "", "the file holds no table", ""},
  };
  for (const auto& c : kCases) {
    const platform::Result<CsvTable> csv = ReadCsvTable(c.bytes);
    std::string notes;
    if (csv) {
      for (const std::string& note : csv->notes) notes += (notes.empty() ? "" : "\n") + note;
    }
    EXPECT_EQ(csv ? "" : csv.error().why, c.refusal) << c.name;
    if (csv) {
      EXPECT_EQ(Dump(*csv), c.table) << c.name;
    }
    EXPECT_EQ(notes, c.notes) << c.name;
  }
}

// Tests both sides of the bound. A label of 32767 characters passes, and its two enclosing quotes
// are not counted. One more character, the "y", is refused. The long cell stands in column C, past
// the header's last column B, and it is no number either, yet the reason expected is its length.
TEST(CsvImport, ACellOverTheItemBoundIsRefusedAndNamed) {
  const std::string longest(32767, 'x');
  EXPECT_TRUE(ReadCsvTable("T,\"" + longest + "\"\nr,1\n"));
  const platform::Result<CsvTable> csv = ReadCsvTable("T,A\nr,1,\"" + longest + "y\"\n");
  // An assertion rather than an expectation, because the next line reads error(), which needs a
  // refused result.
  ASSERT_FALSE(csv);
  EXPECT_EQ(csv.error().why, "row 2, column C: the cell is longer than 32767 characters");
}

// Builds a file with a title, 12 column labels and 12 labelled rows, and expects all of it to be
// kept.
TEST(CsvImport, TwelveByTwelveFits) {
  std::string bytes = "T";
  for (int c = 1; c <= 12; ++c) bytes += ",c" + std::to_string(c);
  bytes += "\n";
  for (int r = 1; r <= 12; ++r) {
    bytes += "r" + std::to_string(r);
    // The value encodes its position, so a swap of rows and columns would show: row 3, column 7
    // holds 307, while row 7, column 3 holds 703.
    for (int c = 1; c <= 12; ++c) bytes += "," + std::to_string(r * 100 + c);
    bytes += "\n";
  }
  const platform::Result<CsvTable> csv = ReadCsvTable(bytes);
  // The reason after << is evaluated only when the assertion fails, so error() is not called on a
  // good result.
  ASSERT_TRUE(csv) << csv.error().why;
  EXPECT_EQ(csv->rows, 12);
  EXPECT_EQ(csv->columns, 12);
  EXPECT_EQ(csv->grid.Cell(12, 12), "1212");
  EXPECT_EQ(csv->grid.Cell(3, 7), "307");
}

// Every record's end, counted as the split sees it: the count the reader's fast count must
// agree with.
class RecordCount final : public CsvSink {
 public:
  size_t non_empty = 0;
  void Field(std::string_view text, bool /*quoted*/) override {
    if (text.find_first_not_of(" \t") != std::string_view::npos) empty_ = false;
  }
  void EndRecord() override {
    if (!empty_) ++non_empty;
    empty_ = true;
  }

 private:
  bool empty_ = true;
};

// Twenty rows of a table, and then whatever the case puts after them, past the rows the reader
// keeps: the rows it only counts are counted as the split would count them, and what the split
// refuses there is refused alike.
TEST(CsvSheet, RowsPastTheKeptOnesAreCountedAsTheSplitSeesThem) {
  std::string head = "T,A,B\n";
  for (int r = 1; r <= 20; ++r) head += "r" + std::to_string(r) + ",1,2\n";
  const struct {
    const char* name;
    std::string tail;
    const char* refusal;  // "" when the split takes the file
  } kCases[] = {
      {"plain rows", "x,1,2\ny,3,4\n", ""},
      {"empty lines and rows of empty cells", "\n\n,,\n , \t,\nx,1\n", ""},
      {"CR LF", "x,1\r\n\r\ny,2\r\n,\r\n", ""},
      {"lone CRs end records too", "x,1\ry,2\r\rz,3", ""},
      {"a line break and a comma inside quotes", "\"a\nb\",1\n\"c,d\",2\n  \"e\"\n\"\"\n", ""},
      {"no line end at the end", "x,1\ny,2", ""},
      {"a row of blanks at the very end", "x,1\n   ", ""},
      {"a quote inside a cell that is not quoted", "5'11\",1\n", ""},
      {"a cell past the item bound", "x,1\ny," + std::string(32768, '9') + "\n",
       "row 23, column B: the cell is longer than 32767 characters"},
      {"a quoted cell that is not closed", "x,1\ny,\"2\n\nz,3\n",
       "row 23: a quoted cell is not closed (a cell that begins with a double quote ends at the "
       "next one; a quote inside it is written twice)"},
      {"text after a closing quote", "x,1\n\n\"y\"z,2\n",
       "row 24: text follows the closing quote of a quoted cell (a quote inside a quoted cell is "
       "written twice)"},
  };
  for (const auto& c : kCases) {
    const std::string bytes = head + c.tail;
    RecordCount reference;
    SplitCsv(bytes, ',', reference);
    const platform::Result<CsvSheet> csv = ReadCsvSheet(bytes, {});
    EXPECT_EQ(csv ? "" : csv.error().why, std::string(c.refusal)) << c.name;
    if (!csv) continue;
    EXPECT_EQ(csv->kept.total, reference.non_empty) << c.name;
    EXPECT_LE(csv->sheet.rows(), 15) << c.name;
  }
}

TEST(CsvSheet, RowsFarDownAreReadWhenTheyArePicked) {
  std::string bytes = "Visits,Orders\n";
  for (int r = 1; r <= 100000; ++r)
    bytes += "Day " + std::to_string(r) + "," + std::to_string(r) + "\n";
  const platform::Result<CsvSheet> too_many = ReadCsvSheet(bytes, {});
  ASSERT_TRUE(too_many);
  EXPECT_EQ(too_many->kept.total, 100001u);
  EXPECT_EQ(too_many->kept.rows.back().number, 15);  // the rest only counted

  LayoutOptions options;
  options.block.rows = *ParseBlockList("99999-100000,day 12345", "--rows");
  const TableRead picked = CsvTableRead(bytes, options);
  ASSERT_TRUE(picked.accepted()) << picked.reason;
  EXPECT_EQ(picked.grid.Cell(1, 0), "Day 99999");
  EXPECT_EQ(picked.grid.Cell(2, 1), "100000");
  EXPECT_EQ(picked.grid.Cell(3, 1), "12345");
  // Only the rows the picks may name are kept: the first ones, those around the numbers and
  // those the label may name.
  EXPECT_LT(ReadCsvSheet(bytes, options.block)->sheet.rows(), 40);
}

}  // namespace
}  // namespace veldrix::table
