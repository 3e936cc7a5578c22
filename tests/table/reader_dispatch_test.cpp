// The one reader dispatch: a spreadsheet file told by its content before anything refuses it as
// binary data, the options reaching its reader and the layout, and the one refusal builder.
#include "table/reader_dispatch.h"

#include <gtest/gtest.h>

#include "table/table_file_import.h"

namespace veldrix::table {
namespace {

// A workbook as the fake reader knows it: a ZIP signature, NUL bytes (binary data to every
// text reader), then the word that says what it holds.
const std::string kWorkbook = std::string("PK\x03\x04\0\0fake:", 11);

std::optional<SpreadsheetKind> FakeKindOf(std::string_view bytes) {
  if (bytes.starts_with(kWorkbook)) return SpreadsheetKind::kOds;
  return std::nullopt;
}

// Sheet 1 is a 30-row table; sheet "Totals" a small one; "locked" workbooks are refused.
platform::Result<Sheet> FakeRead(SpreadsheetKind kind, std::string_view bytes,
                                 const SheetChoice& sheet) {
  if (kind != SpreadsheetKind::kOds) return platform::Unexpected(platform::Failure{"not ods"});
  if (bytes.ends_with("locked")) return platform::Unexpected(platform::Failure{"it is encrypted"});
  Sheet result;
  const auto put = [&](int r, int c, SheetCellKind k, const std::string& text) {
    result.Put(r, c) = {k, text, k == SheetCellKind::kNumber ? std::stod(text) : 0.0};
  };
  if (sheet == "Totals") {
    put(0, 0, SheetCellKind::kText, "Totals");
    put(0, 1, SheetCellKind::kText, "Sum");
    put(1, 0, SheetCellKind::kText, "All");
    put(1, 1, SheetCellKind::kNumber, "42");
    return result;
  }
  put(0, 0, SheetCellKind::kText, "Visits");
  put(0, 1, SheetCellKind::kText, "Orders");
  for (int r = 1; r <= 30; ++r) {
    put(r, 0, SheetCellKind::kText, "Day " + std::to_string(r));
    put(r, 1, SheetCellKind::kNumber, std::to_string(r * 10));
  }
  return result;
}

ReadOptions Fake() {
  ReadOptions options;
  options.spreadsheets = {&FakeKindOf, &FakeRead};
  return options;
}

TEST(ReaderDispatch, ASpreadsheetFileIsToldByItsContentFirst) {
  const SpreadsheetReaders fake = Fake().spreadsheets;
  const ReaderChoice chosen =
      ChooseReader(kWorkbook + "any", "report.csv", TableFileKind::kTable, fake);
  EXPECT_EQ(chosen.spreadsheet, SpreadsheetKind::kOds);
  // S and D read their own kind whatever the bytes.
  EXPECT_FALSE(ChooseReader(kWorkbook, "x.slk", TableFileKind::kSylk, fake).spreadsheet);
  EXPECT_EQ(ChooseReader(kWorkbook, "x.dif", TableFileKind::kDif, fake).kind, TableFileKind::kDif);
  // Text is sniffed as before.
  EXPECT_EQ(ChooseReader("ID;P\r\n", "x.csv", TableFileKind::kTable, fake).kind,
            TableFileKind::kSylk);
  EXPECT_EQ(ChooseReader("T,A\nr,1\n", "x.txt", TableFileKind::kTable, fake).kind,
            TableFileKind::kCsv);
}

TEST(ReaderDispatch, TheOptionsReachTheSpreadsheetReaderAndTheLayout) {
  ReadOptions options = Fake();
  options.sheet = "Totals";
  const platform::Result<FileImport> totals = ImportTableBytes(kWorkbook, "book.ods", options);
  ASSERT_TRUE(totals) << totals.error().why;
  EXPECT_EQ(totals->table.ActiveTable.Cell(1, 1), "42");
  EXPECT_EQ(totals->table.ActiveFileName, "book.ods");

  options.sheet.reset();
  const platform::Result<FileImport> tall = ImportTableBytes(kWorkbook, "book.ods", options);
  ASSERT_FALSE(tall);
  EXPECT_EQ(tall.error().why,
            "30 rows of values; a table holds at most 12: pick them with --rows (--rows 1-12 or "
            "--rows 19-30)");
  options.layout.block.rows = *ParseBlockList("Day 30,19", "--rows");
  const platform::Result<FileImport> picked = ImportTableBytes(kWorkbook, "book.ods", options);
  ASSERT_TRUE(picked) << picked.error().why;
  EXPECT_EQ(picked->table.RowCount, 2);
  EXPECT_EQ(picked->table.ActiveTable.Cell(1, 1), "300");
  EXPECT_EQ(picked->table.ActiveTable.Cell(2, 0), "Day 19");

  const platform::Result<FileImport> locked =
      ImportTableBytes(kWorkbook + "locked", "book.ods", Fake());
  ASSERT_FALSE(locked);
  EXPECT_EQ(locked.error().why, "it is encrypted");
}

// An option the file's reader would not look at is refused, not ignored.
TEST(ReaderDispatch, OptionsOnlyForTheFilesThatTakeThem) {
  ReadOptions sheet = Fake();
  sheet.sheet = "Totals";
  ReadOptions rows = Fake();
  rows.layout.block.rows = *ParseBlockList("1", "--rows");
  ReadOptions header = Fake();
  header.layout.header = HeaderChoice::kNo;
  const std::string vel = "1,1\r\nT, A\r\nr, 1\r\n";
  // The program's own SYLK layout (a bounds record) is fixed; a spreadsheet's (none) is a sheet.
  const std::string own_sylk =
      "ID;P\r\nB;Y2;X2\r\nC;K\"T\"\r\nC;K\"A\"\r\nC;K\"r\"\r\nC;K1\r\nE\r\n";
  const std::string sheet_sylk =
      "ID;P\r\nC;X1;Y1;K\"T\"\r\nC;X2;Y1;K\"A\"\r\nC;X1;Y2;K\"r\"\r\nC;X2;Y2;K1\r\nE\r\n";
  const char* const kOnlyForSheets =
      " is for CSV, TSV, .xlsx, .ods and .xls files and spreadsheets' SYLK and DIF files, and "
      "this is none";
  const struct {
    std::string bytes;
    const ReadOptions& options;
    const char* refusal;
  } kCases[] = {
      {"T,A\nr,1\n", sheet, "--sheet is for .xlsx, .ods and .xls files, and this is none"},
      {vel, rows, "--rows"},
      {vel, header, "--header"},
      {own_sylk, rows, "--rows"},
      {sheet_sylk, rows, ""},
      {"T,A\nr,1\n", rows, ""},
      {kWorkbook, sheet, ""},
  };
  for (const auto& c : kCases) {
    const platform::Result<FileImport> read = ImportTableBytes(c.bytes, "t", c.options);
    const std::string refusal(c.refusal);
    const bool option_refused = refusal.starts_with("--rows") || refusal.starts_with("--header");
    EXPECT_EQ(read ? "" : read.error().why, option_refused ? refusal + kOnlyForSheets : refusal)
        << c.bytes;
  }
}

TEST(ReaderDispatch, BinaryDataNoReaderKnowsIsRefusedAsBefore) {
  const platform::Result<FileImport> read = ImportTableBytes(kWorkbook, "book.ods", ReadOptions{});
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().why, "not a table file: it holds binary data");
}

TEST(ReaderDispatch, OneRefusalBuilderForEveryKind) {
  const auto refused = [](std::string reason, RefusalCause cause,
                          ReadVerdict verdict = ReadVerdict::kRefused) {
    TableRead read;
    read.verdict = verdict;
    read.reason = std::move(reason);
    read.cause = cause;
    return read;
  };
  const ReaderChoice sylk{TableFileKind::kSylk, std::nullopt};
  const ReaderChoice dif{TableFileKind::kDif, std::nullopt};
  const ReaderChoice table{TableFileKind::kTable, std::nullopt};
  const ReaderChoice ods{TableFileKind::kCsv, SpreadsheetKind::kOds};
  const struct {
    ReaderChoice reader;
    TableRead read;
    const char* said;
  } kCases[] = {
      {sylk, refused("no bounds record", RefusalCause::kLayout),
       "This SYLK file does not match the requirements of the program: no bounds record"},
      {sylk, refused("An item is longer than 32767 characters.", RefusalCause::kBound),
       "An item is longer than 32767 characters."},
      {sylk, refused("", RefusalCause::kLayout, ReadVerdict::kNotThisKind),
       "This is not a SYLK file."},
      {dif, refused("VECTORS says 13", RefusalCause::kLayout),
       "This DIF file does not match the requirements of the program: VECTORS says 13"},
      {dif, refused("The file is larger than 16 MiB.", RefusalCause::kBound),
       "The file is larger than 16 MiB."},
      {table, refused("", RefusalCause::kLayout), "Cannot use this data file."},
      {table, refused("row 2, column B: \"x\" is not a number", RefusalCause::kLayout),
       "row 2, column B: \"x\" is not a number"},
      {ods, refused("it is encrypted", RefusalCause::kBound), "it is encrypted"},
  };
  for (const auto& c : kCases) EXPECT_EQ(RefusalText(c.reader, c.read), c.said);
}

}  // namespace
}  // namespace veldrix::table
