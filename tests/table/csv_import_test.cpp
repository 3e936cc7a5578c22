// The CSV and TSV reader: delimiters, quoting, line ends, text in code page 437, the cells a
// spreadsheet leaves around a table.
#include "table/csv_import.h"

#include <gtest/gtest.h>

namespace veldrix::table {
namespace {

// The grid as lines of cells joined by "|", for comparing whole tables at once.
std::string Dump(const CsvImport& csv) {
  std::string text;
  for (int r = 0; r <= csv.rows; ++r) {
    for (int c = 0; c <= csv.columns; ++c) text += (c ? "|" : "") + csv.grid.Cell(r, c);
    text += "\n";
  }
  return text;
}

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

TEST(CsvImport, ReadsTheThreeKindsOfSeparatedFiles) {
  const struct {
    const char* name;
    const char* bytes;
    const char* table;
  } kCases[] = {
      {"commas, LF", "T,A,B\nr1,1,2\nr2,3,4\n", "T|A|B\nr1|1|2\nr2|3|4\n"},
      {"CR LF, no line end at the end", "T,A\r\nr1,5\r\nr2,-6", "T|A\nr1|5\nr2|-6\n"},
      {"byte-order mark", "\xEF\xBB\xBFT,A\nr,1e3\n", "T|A\nr|1e3\n"},
      {"RFC 4180 quoting", "\"T, x\",\"say \"\"hi\"\"\"\n\"two\nlines\",\" 7 \"\n",
       "T, x|say \"hi\"\ntwo lines|7\n"},
      {"tabs keep blanks inside cells", "My title\tA b\n r \t 2 \n", "My title|A b\nr|2\n"},
      {"semicolons and decimal commas", "T;A;B\nr;1,5;-0,25\n", "T|A|B\nr|1.5|-0.25\n"},
      {"empty cells count 0", "T,A,B\nr1,,2\nr2,3\n", "T|A|B\nr1||2\nr2|3|\n"},
      {"many empty rows among the rows", "T,A\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\n,\nr,1\nx,2\n,\n",
       "T|A\nr|1\nx|2\n"},
      {"what spreadsheets leave around a table", "T,A,,\nr1,1,,\n,,,\n\n,,\n", "T|A\nr1|1\n"},
      {"UTF-8 text in code page 437",
       "Caf\xC3\xA9 \xC2\xA3\xC2\xBD,\xC3\x9C"
       "ber \xE2\x82\xAC\n"
       "r\xC3\xBC \xF0\x9F\x98\x80 \xFF,1\n",
       "Caf\x82 \x9C\xAB|\x9A"
       "ber ?\nr\x81 ? ?|1\n"},
  };
  for (const auto& c : kCases) {
    const CsvImport csv = ReadCsvTable(c.bytes);
    ASSERT_TRUE(csv.accepted) << c.name << ": " << csv.refusal;
    EXPECT_EQ(Dump(csv), c.table) << c.name;
  }
}

TEST(CsvImport, TwelveByTwelveFits) {
  std::string bytes = "T";
  for (int c = 1; c <= 12; ++c) bytes += ",c" + std::to_string(c);
  bytes += "\n";
  for (int r = 1; r <= 12; ++r) {
    bytes += "r" + std::to_string(r);
    for (int c = 1; c <= 12; ++c) bytes += "," + std::to_string(r * 100 + c);
    bytes += "\n";
  }
  const CsvImport csv = ReadCsvTable(bytes);
  ASSERT_TRUE(csv.accepted) << csv.refusal;
  EXPECT_EQ(csv.rows, 12);
  EXPECT_EQ(csv.columns, 12);
  EXPECT_EQ(csv.grid.Cell(12, 12), "1212");
  EXPECT_EQ(csv.grid.Cell(3, 7), "307");
}

TEST(CsvImport, RefusalsNameTheSizeOrTheCell) {
  const struct {
    const char* bytes;
    const char* refusal;
  } kCases[] = {
      {"T,A,B\nr1,1,2\nr2,3,4\nr3,5,n/a\n", "row 4, column C: \"n/a\" is not a number"},
      {"T;A\nr;1,2,3\n", "row 2, column B: \"1,2,3\" is not a number"},
      {"T,A\nr,1.2.3\n", "row 2, column B: \"1.2.3\" is not a number"},
      {"T,A\nr,1e\n", "row 2, column B: \"1e\" is not a number"},
      {"T,A\nr,-\n", "row 2, column B: \"-\" is not a number"},
      {"T,A\nr,&H1F\n", "row 2, column B: \"&H1F\" is not a number"},
      {"T,A\n\n,,\nr,1\"x\"\n",
       "row 4: a quoted cell is not closed, or a quote stands inside a cell "
       "that is not quoted"},
      {"", "the file holds no table"},
      {"\n\n,,\n", "the file holds no table"},
  };
  for (const auto& c : kCases) {
    const CsvImport csv = ReadCsvTable(c.bytes);
    EXPECT_FALSE(csv.accepted) << c.bytes;
    EXPECT_EQ(csv.refusal, c.refusal) << c.bytes;
  }
}

}  // namespace
}  // namespace veldrix::table
