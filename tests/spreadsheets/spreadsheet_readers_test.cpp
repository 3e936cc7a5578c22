// Workbooks as LibreOffice, Gnumeric and openpyxl write them: each format told by its
// content, every tool's file read as the same sheet, the sheet chosen by name or number, and
// dates as the workbook's date system counts them.
#include "table/spreadsheet_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spreadsheet_fixture.h"
#include "table/sheet_choice.h"
#include "table/sheet_dates.h"
#include "table/xlsx_reader.h"

namespace veldrix::table {
namespace {

using testing_support::Rows;
using testing_support::SpreadsheetFixture;

const std::vector<std::string> kZurichSales = {
    "t:Sales 2026|t:Jan|t:Feb|t:Mar|d:2026-04-30",
    "t:Lyon, FR|n:12|n:15.5|n:-3|n:20",
    "t:S\xC3\xA3o Paulo|n:1200|n:980|n:1100|n:1300",
    "t:Z\xC3\xBCrich|n:8|n:9|n:10|n:16",  // 16 is the formula's computed value
    "t:Oslo|n:4|n:5|n:6|b:TRUE",
};

TEST(SpreadsheetReaders, EveryToolsFileReadsAsTheSameSheet) {
  const struct {
    const char* file;
    SpreadsheetKind kind;
  } kCases[] = {
      {"gnumeric.xlsx", SpreadsheetKind::kXlsx},
      {"gnumeric.ods", SpreadsheetKind::kOds},
      {"gnumeric.xls", SpreadsheetKind::kXls},
      {"libreoffice.xlsx", SpreadsheetKind::kXlsx},
      {"libreoffice.ods", SpreadsheetKind::kOds},
      {"libreoffice.xls", SpreadsheetKind::kXls},
      {"openpyxl.xlsx", SpreadsheetKind::kXlsx},
      // The same sheet above a million empty rows and every column, as styled sheets are.
      {"repeated_rows.ods", SpreadsheetKind::kOds},
      {"repeated_rows.xlsx", SpreadsheetKind::kXlsx},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = SpreadsheetFixture(c.file);
    ASSERT_EQ(SpreadsheetKindOf(bytes), c.kind);
    const auto sheet = ReadSpreadsheet(c.kind, bytes, std::nullopt);
    ASSERT_TRUE(sheet) << sheet.error().why;
    EXPECT_EQ(Rows(*sheet), kZurichSales);
  }
}

TEST(SpreadsheetReaders, NumbersAndDatesKeepTheirValues) {
  for (const char* file : {"libreoffice.xlsx", "libreoffice.ods", "libreoffice.xls"}) {
    SCOPED_TRACE(file);
    const std::string bytes = SpreadsheetFixture(file);
    const auto sheet = ReadSpreadsheet(*SpreadsheetKindOf(bytes), bytes, std::nullopt);
    ASSERT_TRUE(sheet) << sheet.error().why;
    EXPECT_EQ(sheet->At(0, 4).number, 46142.0);  // 2026-04-30 as a serial day
    EXPECT_EQ(sheet->At(1, 2).number, 15.5);
    EXPECT_EQ(sheet->At(4, 4).number, 1.0);
    // Past the used area every cell is empty.
    EXPECT_EQ(sheet->At(5, 0).kind, SheetCellKind::kEmpty);
  }
}

TEST(SpreadsheetReaders, KindIsToldByContentNotName) {
  EXPECT_EQ(SpreadsheetKindOf(""), std::nullopt);
  EXPECT_EQ(SpreadsheetKindOf("Title,Jan\nLyon,1\n"), std::nullopt);
  // A ZIP archive that is no workbook.
  EXPECT_EQ(SpreadsheetKindOf(testing_support::ZipBytes({{"notes.txt", "hello"}})), std::nullopt);
  // The mimetype entry decides for an .ods, wherever it stands.
  EXPECT_EQ(SpreadsheetKindOf(testing_support::ZipBytes(
                {{"content.xml", "<x/>"},
                 {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}})),
            SpreadsheetKind::kOds);
  EXPECT_EQ(SpreadsheetKindOf(testing_support::ZipBytes(
                {{"mimetype", "application/vnd.oasis.opendocument.text", true}})),
            std::nullopt);
  // An encrypted .xlsx is a compound file: the .xls reader refuses it as encrypted.
  EXPECT_EQ(SpreadsheetKindOf(SpreadsheetFixture("encrypted_package.xlsx")), SpreadsheetKind::kXls);
}

// "Data 2" of a workbook in the 1904 date system, written by openpyxl and converted by
// LibreOffice: dates in a built-in and a custom format, rich text, a formula, an error, a time.
TEST(SpreadsheetReaders, ChosenSheetOfEachFormat) {
  const struct {
    const char* file;
    std::vector<std::string> rows;
  } kCases[] = {
      {"openpyxl_sheets_1904.xlsx",
       // openpyxl computes no formula, so that cell holds no value.
       {"t:Dates|t:Value", "d:2026-01-31|n:1", "d:2026-02-01|n:2", "t:Rich text|", "t:#N/A|n:0.5"}},
      {"libreoffice_sheets.ods",
       {"t:Dates|t:Value", "d:2026-01-31|n:1", "d:2026-02-01|n:2", "t:Rich text|n:2",
        "t:#N/A|n:0.5"}},
      {"libreoffice_sheets.xls",
       {"t:Dates|t:Value", "d:2026-01-31|n:1", "d:2026-02-01|n:2", "t:Rich text|n:2",
        "t:#N/A|n:0.5"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = SpreadsheetFixture(c.file);
    const SpreadsheetKind kind = *SpreadsheetKindOf(bytes);
    for (const char* choice : {"Data 2", "2"}) {
      const auto sheet = ReadSpreadsheet(kind, bytes, std::string(choice));
      ASSERT_TRUE(sheet) << choice << ": " << sheet.error().why;
      EXPECT_EQ(Rows(*sheet), c.rows) << choice;
    }
    const auto first = ReadSpreadsheet(kind, bytes, std::nullopt);
    ASSERT_TRUE(first) << first.error().why;
    EXPECT_EQ(Rows(*first), std::vector<std::string>{"t:only|t:a|t:note"});
    const auto third = ReadSpreadsheet(kind, bytes, std::string("3"));
    ASSERT_TRUE(third) << third.error().why;
    EXPECT_EQ(Rows(*third), std::vector<std::string>{"t:sheet|t:three"});
    for (const char* unknown : {"Nope", "4", "0"}) {
      const auto refused = ReadSpreadsheet(kind, bytes, std::string(unknown));
      ASSERT_FALSE(refused) << unknown;
      EXPECT_EQ(refused.error().why, "the file has no sheet \"" + std::string(unknown) +
                                         "\"; its sheets: \"Summary\", \"Data 2\", \"3\"");
    }
  }
}

// What the tools above do not write: cells placed without references, or after their neighbours,
// typed values, and ODS text with its blanks, paragraphs and notes.
TEST(SpreadsheetReaders, CellsAsTheFormatsPlaceThem) {
  const auto xlsx = ReadSpreadsheet(
      SpreadsheetKind::kXlsx,
      testing_support::XlsxWith("<row><c><v>1</v></c><c t=\"str\"><v>text</v></c>"
                                "<c t=\"b\"><v>0</v></c><c s=\"0\"/></row>"
                                "<row><c r=\"C3\" t=\"d\"><v>2026-01-31</v></c></row>"),
      std::nullopt);
  ASSERT_TRUE(xlsx) << xlsx.error().why;
  EXPECT_EQ(Rows(*xlsx), (std::vector<std::string>{"n:1|t:text|b:FALSE", "||", "||d:2026-01-31"}));

  const auto ods = ReadSpreadsheet(
      SpreadsheetKind::kOds,
      testing_support::OdsWith(
          "<table:table-row><table:table-cell office:value-type=\"string\">"
          "<text:p>Two</text:p><text:p>lines<text:s text:c=\"2\"/>x</text:p>"
          "<office:annotation><text:p>a note</text:p></office:annotation></table:table-cell>"
          "<table:covered-table-cell/>"
          "<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>"
          "<table:table-cell office:value-type=\"currency\" office:value=\"-3.5\"/>"
          "<table:table-cell office:value-type=\"time\" office:time-value=\"PT06H00M00S\"/>"
          "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"boolean\""
          " office:boolean-value=\"false\"/></table:table-row>"
          "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
          "office:value-type=\"float\" office:value=\"7\"/></table:table-row>"),
      std::nullopt);
  ASSERT_TRUE(ods) << ods.error().why;
  EXPECT_EQ(Rows(*ods),
            (std::vector<std::string>{"t:Two\nlines  x||n:0.25|n:-3.5|n:0.25|b:FALSE|b:FALSE",
                                      "n:7||||||", "n:7||||||"}));
}

TEST(SheetChoice, NameBeforeNumber) {
  const std::vector<std::string> names = {"2", "1", "Data"};
  const struct {
    SheetChoice choice;
    std::optional<size_t> index;
  } kCases[] = {
      {std::nullopt, 0},
      {"Data", 2},
      {"1", 1},  // the sheet named "1", not the first
      {"3", 2},
      {"4", std::nullopt},
      {"data", std::nullopt},
      {"-1", std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PickSheet(names, c.choice), c.index) << c.choice.value_or("(none)");
  }
  EXPECT_EQ(PickSheet({}, std::nullopt), std::nullopt);
}

TEST(SheetDates, SerialDaysInBothSystems) {
  const struct {
    double serial;
    DateSystem system;
    const char* text;
  } kCases[] = {
      {1, DateSystem::k1900, "1900-01-01"},
      {59, DateSystem::k1900, "1900-02-28"},
      {60, DateSystem::k1900, "1900-02-29"},  // the day that never was, as every peer counts
      {61, DateSystem::k1900, "1900-03-01"},
      {46053, DateSystem::k1900, "2026-01-31"},
      {46053.75, DateSystem::k1900, "2026-01-31 18:00:00"},
      {0, DateSystem::k1904, "1904-01-01"},
      {44591, DateSystem::k1904, "2026-01-31"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SerialDateText(c.serial, c.system), c.text) << c.serial;
    if (c.serial == 60 && c.system == DateSystem::k1900) continue;  // no date to read back
    const auto back = ParseIsoDate(c.text, c.system);
    ASSERT_TRUE(back) << c.text;
    EXPECT_DOUBLE_EQ(back->serial, c.serial) << c.text;
  }
  EXPECT_EQ(SerialDateText(1e300, DateSystem::k1900), std::nullopt);
  EXPECT_EQ(ParseIsoDate("2026-02-30", DateSystem::k1900), std::nullopt);
  EXPECT_EQ(ParseIsoDate("2026-01-31T10:30:00", DateSystem::k1900)->text, "2026-01-31 10:30:00");
  EXPECT_DOUBLE_EQ(*ParseTimeOfDay("PT12H30M00S"), 0.5 + 1.0 / 48);
  EXPECT_DOUBLE_EQ(*ParseTimeOfDay("06:00:00"), 0.25);
  EXPECT_EQ(ParseTimeOfDay("25:00:00"), std::nullopt);
}

TEST(SheetDates, NumberFormatsThatShowDates) {
  const struct {
    const char* code;
    DateFormat format;
  } kCases[] = {
      {"yyyy-mm-dd", DateFormat::kDate},
      {"dd/mm/yyyy", DateFormat::kDate},
      {"[$-409]mmm yy;@", DateFormat::kDate},
      {"mmmm", DateFormat::kDate},  // a month alone
      {"yyyy-mm-dd h:mm:ss", DateFormat::kDateTime},
      {"hh:mm", DateFormat::kNone},  // a time of day stays a number
      {"[h]:mm:ss", DateFormat::kNone},
      {"mm:ss", DateFormat::kNone},
      {"0.00", DateFormat::kNone},
      {"General", DateFormat::kNone},
      {"0.00E+00", DateFormat::kNone},
      {"\"days\" 0", DateFormat::kNone},  // quoted text is no token
      {"[Red]0;[Blue]-0", DateFormat::kNone},
  };
  for (const auto& c : kCases) EXPECT_EQ(DateFormatOfCode(c.code), c.format) << c.code;
  EXPECT_EQ(DateFormatOfBuiltIn(14), DateFormat::kDate);
  EXPECT_EQ(DateFormatOfBuiltIn(22), DateFormat::kDateTime);
  EXPECT_EQ(DateFormatOfBuiltIn(20), DateFormat::kNone);
  EXPECT_EQ(DateFormatOfBuiltIn(0), DateFormat::kNone);
}

}  // namespace
}  // namespace veldrix::table
