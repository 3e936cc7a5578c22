// The spreadsheet writers: the bytes of each layout, which fields CSV quotes, and what they
// refuse; that each reads back as the same table is the convert command's tests' job.
#include <gtest/gtest.h>

#include <string>

#include "support/table_builder.h"
#include "table/byte_source.h"
#include "table/dif_import.h"
#include "table/sylk_import.h"
#include "table/table_csv_writer.h"
#include "table/table_dif_writer.h"
#include "table/table_sheet_cells.h"
#include "table/table_sylk_writer.h"

namespace veldrix::table {
namespace {

std::string Name(int row, int column) {
  return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

TableGrid Small() {
  return TableState(testing::TableBuilder("T", {"A", "B"}, {{"r", "1.5", ""}})).ActiveTable;
}

TEST(CsvWriter, QuotesWhatAReaderWouldSplitOrTrimAndNothingElse) {
  const struct {
    std::string cell;
    std::string field;
  } kCases[] = {
      {"plain", "plain"},
      {"Lyon, FR", "\"Lyon, FR\""},
      {"a;b", "\"a;b\""},  // a semicolon could make a reader take ; as the delimiter
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {" x", "\" x\""},
      {"x ", "\"x \""},
      {"5' 11\"", "\"5' 11\"\"\""},
      {"", ""},
      {"2021", "\"2021\""},  // a column label that is a number: a bare one would read as data
  };
  for (const auto& c : kCases) {
    TableGrid grid = Small();
    grid.Cell(0, 1) = c.cell;
    EXPECT_EQ(TableCsvText(grid, ','), "T," + c.field + ",B\r\nr,1.5,\r\n") << c.cell;
  }
  TableGrid grid = Small();
  grid.Cell(0, 1) = "a\tb";
  EXPECT_EQ(TableCsvText(grid, '\t'), "T\t\"a\tb\"\tB\r\nr\t1.5\t\r\n");
  grid.Cell(0, 1) = "Caf\x82";  // code page 437 in the table, UTF-8 in the file
  EXPECT_EQ(TableCsvText(grid, ','), "T,Caf\xC3\xA9,B\r\nr,1.5,\r\n");
}

TEST(SylkWriter, TheLayoutTheReaderTakesEveryCellWithItsPlace) {
  EXPECT_EQ(TableSylkText(Small()),
            "ID;PVELDRIX2\r\nB;Y2;X3\r\n"
            "C;Y1;X1;K\"T\"\r\nC;Y1;X2;K\"A\"\r\nC;Y1;X3;K\"B\"\r\n"
            "C;Y2;X1;K\"r\"\r\nC;Y2;X2;K1.5\r\nC;Y2;X3;K\r\n"
            "E\r\n");
  MemoryByteSource source(TableSylkText(Small()));
  const TableRead read = ParseSylk(source);
  ASSERT_TRUE(read.accepted()) << read.reason;
  EXPECT_TRUE(read.grid == Small());
}

TEST(DifWriter, TitleRowLabelRowThenTheRows) {
  EXPECT_EQ(TableDifText(Small()),
            "TABLE\r\n0,1\r\n\"\"\r\n"
            "VECTORS\r\n0,3\r\n\"\"\r\n"
            "TUPLES\r\n0,3\r\n\"\"\r\n"
            "DATA\r\n0,0\r\n\"\"\r\n"
            "-1,0\r\nBOT\r\n1,0\r\n\"T\"\r\n1,0\r\n\"\"\r\n1,0\r\n\"\"\r\n"
            "-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n1,0\r\n\"A\"\r\n1,0\r\n\"B\"\r\n"
            "-1,0\r\nBOT\r\n1,0\r\n\"r\"\r\n0,1.5\r\nV\r\n1,0\r\n\"\"\r\n"
            "-1,0\r\nEOD\r\n");
  MemoryByteSource source(TableDifText(Small()));
  const TableRead read = ParseDif(source);
  ASSERT_TRUE(read.accepted()) << read.reason;
  EXPECT_EQ(read.grid.Cell(1, 1), "1.5");
  EXPECT_EQ(read.grid.Cell(1, 2), "0");  // an empty value, as DIF holds one
}

TEST(SheetCells, WhatASpreadsheetCannotGiveBackIsRefusedNamingTheCell) {
  const struct {
    int row;
    int column;
    std::string cell;
    const char* why;  // nullptr: written
  } kCases[] = {
      {1, 1, "n/a",
       "(1,1): \"n/a\" is not a number, and a spreadsheet written here holds only "
       "numbers below its labels"},
      {1, 1, "&H1F",
       "(1,1): \"&H1F\" is not a number, and a spreadsheet written here holds only "
       "numbers below its labels"},
      {1, 1, " -2.5E3 ", nullptr},
      {1, 1, "9999999999",
       "(1,1): \"9999999999\" is beyond what a chart can draw (at most "
       "2147483647): the table file could not be read back"},
      {0, 1, "a\nb",
       "(0,1): \"a\\nb\" holds a control character, which a spreadsheet's cell "
       "does not keep"},
      {0, 1, "n/a", nullptr},  // a label may be any text
  };
  for (const auto& c : kCases) {
    TableGrid grid = Small();
    grid.Cell(c.row, c.column) = c.cell;
    const std::optional<std::string> why = SheetTableProblem(grid, Name);
    EXPECT_EQ(why.value_or("written"), c.why == nullptr ? "written" : c.why) << c.cell;
  }
  TableGrid grid = Small();
  grid.Cell(0, 2) = "a;b, c";
  EXPECT_FALSE(SylkTableProblem(grid, Name).has_value());
  EXPECT_NE(TableSylkText(grid).find("K\"a;;b, c\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace veldrix::table
