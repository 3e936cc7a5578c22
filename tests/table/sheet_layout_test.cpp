// The one layout rule: where a sheet's title, labels and values are, the block --rows and
// --columns pick, and what a sheet that does not fit is told.
#include "table/sheet_layout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace veldrix::table {
namespace {

// A sheet from rows of cells: "#12" a number, "@2026-01-31=46053" a date (its ISO text, its
// serial day), "?TRUE" a truth value, any other text a text, "" an empty cell.
Sheet MakeSheet(std::initializer_list<std::initializer_list<std::string>> rows) {
  Sheet sheet;
  int r = 0;
  for (const auto& row : rows) {
    int c = 0;
    for (const std::string& text : row) {
      if (!text.empty()) {
        SheetCell& cell = sheet.Put(r, c);
        if (text[0] == '#') {
          cell = {SheetCellKind::kNumber, text.substr(1), std::stod(text.substr(1))};
        } else if (text[0] == '@') {
          const size_t equals = text.find('=');
          cell = {SheetCellKind::kDate, text.substr(1, equals - 1),
                  std::stod(text.substr(equals + 1))};
        } else if (text[0] == '?') {
          cell = {SheetCellKind::kBoolean, text.substr(1), text == "?TRUE" ? 1.0 : 0.0};
        } else {
          cell = {SheetCellKind::kText, text, 0.0};
        }
      }
      ++c;
    }
    ++r;
  }
  return sheet;
}

// The table as lines of cells joined by "|", or the refusal.
std::string Laid(const TableRead& read) {
  if (!read.accepted()) return "refused: " + read.reason;
  std::string text;
  for (int r = 0; r <= *read.rows; ++r) {
    for (int c = 0; c <= *read.columns; ++c) text += (c ? "|" : "") + read.grid.Cell(r, c);
    text += "\n";
  }
  return text;
}

std::string Notes(const TableRead& read) {
  std::string notes;
  for (const std::string& note : read.notes) notes += (notes.empty() ? "" : "\n") + note;
  return notes;
}

LayoutOptions Options(HeaderChoice header = HeaderChoice::kAuto) {
  LayoutOptions options;
  options.header = header;
  options.file_name = "/data/du.csv";
  return options;
}

TEST(SheetLayout, TheLayoutsAndWhatTheirCellsBecome) {
  const struct {
    const char* name;
    Sheet sheet;
    HeaderChoice header;
    const char* table;
    const char* notes;
  } kCases[] = {
      {"corner", MakeSheet({{"Sales", "Q1", "Q2"}, {"North", "#1", "#2.5"}, {"South", "", "#-3"}}),
       HeaderChoice::kAuto, "Sales|Q1|Q2\nNorth|1|2.5\nSouth||-3\n", ""},
      {"title row, merged across: the labels in row 2",
       MakeSheet({{"Sales 2026"}, {"", "Q1", "Q2"}, {"North", "#1", "#2"}}), HeaderChoice::kAuto,
       "Sales 2026|Q1|Q2\nNorth|1|2\n", ""},
      {"a title alone over rows of numbers stays the corner layout",
       MakeSheet({{"Sales"}, {"North", "#1", "#2"}}), HeaderChoice::kAuto, "Sales||\nNorth|1|2\n",
       ""},
      {"row 1 of numbers is data, said once",
       MakeSheet({{"/usr/bin", "#372756"}, {"/usr/lib", "#1200"}}), HeaderChoice::kAuto,
       "du.csv|1\n/usr/bin|372756\n/usr/lib|1200\n",
       "row 1 holds numbers: taken as data, not labels"},
      {"--header yes: numbers in row 1 are labels",
       MakeSheet({{"Year", "#2019", "#2020"}, {"Sales", "#1", "#2"}}), HeaderChoice::kYes,
       "Year|2019|2020\nSales|1|2\n", ""},
      {"--header no: row 1 is data without a word", MakeSheet({{"a", "#1"}, {"b", "#2"}}),
       HeaderChoice::kNo, "du.csv|1\na|1\nb|2\n", ""},
      {"--header no over a title row still takes row 1 as data", MakeSheet({{"x"}, {"a", "#1"}}),
       HeaderChoice::kNo, "du.csv|1\nx|\na|1\n", ""},
      {"dates: ISO text as labels, their number as values",
       MakeSheet({{"Month", "@2026-01-31=46053"}, {"@2026-02-28=46081", "@2026-03-01=46082"}}),
       HeaderChoice::kAuto, "Month|2026-01-31\n2026-02-28|46082\n", ""},
      {"empty rows and the empty cells at the ends of rows are left out",
       MakeSheet({{}, {"T", "A", "", ""}, {"", "", ""}, {"r", "#1", "", ""}, {}}),
       HeaderChoice::kAuto, "T|A\nr|1\n", ""},
      {"text beyond code page 437, and a line break in a label",
       MakeSheet({{"S\xC3\xA3o Paulo", "two\nlines"}, {"r", "#1"}}), HeaderChoice::kAuto,
       "Sao Paulo|two lines\nr|1\n",
       "a line break in a cell became a blank (a label is one line): row 1, column B\n"
       "characters with no code page 437 form were replaced: row 1, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
  };
  for (const auto& c : kCases) {
    const TableRead read = LayOutSheet(c.sheet, Options(c.header));
    EXPECT_EQ(Laid(read), c.table) << c.name;
    EXPECT_EQ(Notes(read), c.notes) << c.name;
  }
}

TEST(SheetLayout, SheetsThatMakeNoTableAreRefusedNamingTheCell) {
  const struct {
    const char* name;
    Sheet sheet;
    const char* refusal;
  } kCases[] = {
      {"nothing", MakeSheet({{}, {"", ""}}), "the file holds no table"},
      {"labels only", MakeSheet({{"T", "A"}}),
       "no row of values: the first row holds the title and the column labels, the rows below "
       "it the values"},
      {"labels only", MakeSheet({{"T"}, {"r"}}),
       "no column of values: the first column holds the row labels, the columns to its right "
       "the values"},
      {"a word among the values", MakeSheet({{"T", "A", "B"}, {}, {"r", "#1", "n/a"}}),
       "row 3, column C: \"n/a\" is not a number"},
      {"beyond what a chart draws", MakeSheet({{"T", "A"}, {"r", "#3E9"}}),
       "row 2, column B: \"3E9\" is beyond what a chart can draw (at most 2147483647)"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Laid(LayOutSheet(c.sheet, Options())), std::string("refused: ") + c.refusal)
        << c.name;
  }
}

TEST(SheetLayout, TruthValuesCountAsTheSpreadsheetCountsThem) {
  EXPECT_EQ(
      Laid(LayOutSheet(MakeSheet({{"T", "Done", "Paid"}, {"r", "?TRUE", "?FALSE"}}), Options())),
      "T|Done|Paid\nr|1|0\n");
}

TEST(SheetLayout, TheItemBoundIsKeptOnWhatIsStored) {
  // Three bytes of UTF-8 stored as one character of code page 437: within the bound.
  std::string title;
  for (int i = 0; i < 32767; ++i) title += "\xE2\x94\x80";  // a box line
  EXPECT_TRUE(LayOutSheet(MakeSheet({{title, "A"}, {"r", "#1"}}), Options()).accepted());
  EXPECT_EQ(Laid(LayOutSheet(MakeSheet({{title + "x", "A"}, {"r", "#1"}}), Options())),
            "refused: row 1, column A: the cell is longer than 32767 characters");
}

// A sheet of `rows` rows of values under a label row: row labels "Day 1", ..., values r*100+c.
Sheet Tall(int rows, int columns) {
  Sheet sheet(rows + 1, columns + 1);
  sheet.Put(0, 0) = {SheetCellKind::kText, "Visits", 0};
  for (int c = 1; c <= columns; ++c) {
    sheet.Put(0, c) = {SheetCellKind::kText, c == 1 ? "Orders" : "Col " + std::to_string(c), 0};
  }
  for (int r = 1; r <= rows; ++r) {
    sheet.Put(r, 0) = {SheetCellKind::kText, "Day " + std::to_string(r), 0};
    for (int c = 1; c <= columns; ++c) {
      const int v = r * 100 + c;
      sheet.Put(r, c) = {SheetCellKind::kNumber, std::to_string(v), static_cast<double>(v)};
    }
  }
  return sheet;
}

LayoutOptions Picking(const char* rows, const char* columns) {
  LayoutOptions options = Options();
  if (*rows) options.block.rows = *ParseBlockList(rows, "--rows");
  if (*columns) options.block.columns = *ParseBlockList(columns, "--columns");
  return options;
}

TEST(SheetLayout, RowsAndColumnsPickTheBlockInTheOrderGiven) {
  const struct {
    const char* rows;
    const char* columns;
    const char* table;  // or "refused: ..."
  } kCases[] = {
      {"29-30", "2", "Visits|Col 2\nDay 29|2902\nDay 30|3002\n"},
      {"day 3,Day 30", "col 3,orders", "Visits|Col 3|Orders\nDay 3|303|301\nDay 30|3003|3001\n"},
      {"30,1", "Col 14", "Visits|Col 14\nDay 30|3014\nDay 1|114\n"},
      {"", "1-12",
       "refused: 30 rows of values; a table holds at most 12: pick them with --rows (--rows 1-12 "
       "or --rows 19-30)"},
      {"1-12", "",
       "refused: 14 columns of values; a table holds at most 12: pick them with --columns "
       "(--columns 1-12 or --columns 3-14)"},
      {"1-13", "1", "refused: --rows picks more than 12 rows; a table holds at most 12"},
      {"2,2", "1", "refused: --rows picks row 2 twice"},
      {"31", "1", "refused: --rows: 31 goes past the last row of values (30)"},
      {"25-31", "1", "refused: --rows: 25-31 goes past the last row of values (30)"},
      {"Night", "1", "refused: --rows: no row label begins with \"Night\""},
      {" Day 2 ", "1", "Visits|Orders\nDay 2|201\n"},  // the one label it is, before Day 20
      {"day", "1",
       "refused: --rows: several row labels begin with \"day\": \"Day 1\", "
       "\"Day 2\", \"Day 3\", \"Day 4\", ..."},
      {"1", "Col 1",
       "refused: --columns: several column labels begin with \"Col 1\": \"Col 10\", "
       "\"Col 11\", \"Col 12\", \"Col 13\", ..."},
  };
  const Sheet sheet = Tall(30, 14);
  for (const auto& c : kCases) {
    EXPECT_EQ(Laid(LayOutSheet(sheet, Picking(c.rows, c.columns))), c.table)
        << c.rows << " / " << c.columns;
  }
  const std::string both = Laid(LayOutSheet(sheet, Options()));
  EXPECT_EQ(both,
            "refused: 30 rows and 14 columns of values; a table holds at most 12 of each: pick "
            "them with --rows and --columns (--rows 1-12 --columns 1-12)");
}

TEST(SheetLayout, ARowsLabelIsTheExactOneBeforeTheOnesItBegins) {
  const Sheet sheet =
      MakeSheet({{"T", "A"}, {"Oslo", "#1"}, {"Oslo East", "#2"}, {"Bergen", "#3"}});
  EXPECT_EQ(Laid(LayOutSheet(sheet, Picking("oslo,berg", ""))), "T|A\nOslo|1\nBergen|3\n");
}

TEST(SheetLayout, CellsAreNamedWhereTheReaderFoundThem) {
  // A reader that kept rows 1, 7 and 9 of its file, which has 40 rows that are not empty.
  const Sheet sheet = MakeSheet({{"T", "A"}, {"r", "#1"}, {"s", "oops"}});
  KeptRows kept;
  kept.rows = {{1, 0, 2}, {7, 1, 2}, {9, 2, 2}};
  kept.total = 3;
  EXPECT_EQ(Laid(LayOutSheet(sheet, kept, Options())),
            "refused: row 9, column B: \"oops\" is not a number");
}

}  // namespace
}  // namespace veldrix::table
