// Workbooks made to hurt: each refused with the one line that says why, before it costs more
// than a few MiB (nothing is inflated, expanded or allocated past the bounds first).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "spreadsheet_fixture.h"
#include "table/spreadsheet_readers.h"
#include "table/table_bounds.h"
#include "table/xls_reader.h"

namespace veldrix::table {
namespace {

using testing_support::OdsWith;
using testing_support::SpreadsheetFixture;
using testing_support::XlsxWith;
using testing_support::ZipBytes;

// The refusal of the bytes (told apart by content, as the caller does), or "read" when read.
std::string Refusal(const std::string& bytes, const SheetChoice& choice = std::nullopt) {
  const auto kind = SpreadsheetKindOf(bytes);
  if (!kind) return "not a spreadsheet";
  const auto sheet = ReadSpreadsheet(*kind, bytes, choice);
  return sheet ? "read" : sheet.error().why;
}

std::string SheetXml(const std::string& inside) {
  return std::string("<worksheet xmlns=\"") + testing_support::kSpreadsheetMl + "\">" + inside +
         "</worksheet>";
}

std::string NumberCell(const std::string& ref) {
  return "<row><c r=\"" + ref + "\"><v>1</v></c></row>";
}

std::string OdsCell(const std::string& attributes) {
  return "<table:table-cell office:value-type=\"float\" office:value=\"1\" " + attributes + "/>";
}

TEST(HostileSpreadsheets, ArchivesPastTheBounds) {
  // A part of 17 MiB of blanks deflates to a few KiB.
  const std::string blanks(17u << 20, ' ');
  std::vector<testing_support::ZipEntry> many;
  for (int i = 0; i <= 1000; ++i) many.push_back({"part" + std::to_string(i), "x"});
  many.push_back({"xl/workbook.xml", "<workbook/>"});
  const struct {
    const char* what;
    std::string bytes;
    std::string refusal;
  } kCases[] = {
      {"an .xlsx sheet that inflates past the bound",
       XlsxWith("", {{"xl/worksheets/sheet1.xml", SheetXml(blanks)}}),
       "an entry inflates past 16 MiB: \"xl/worksheets/sheet1.xml\""},
      {"an .ods content that inflates past the bound",
       ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                 {"content.xml", "<a>" + blanks + "</a>"}}),
       "an entry inflates past 16 MiB: \"content.xml\""},
      {"more entries than a workbook needs", ZipBytes(many),
       "the archive holds more than 1000 entries; a workbook holds far fewer"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Refusal(c.bytes), c.refusal) << c.what;
}

TEST(HostileSpreadsheets, AnEntryWhoseHeaderUnderstatesItsSizeIsStillCounted) {
  std::string bytes =
      XlsxWith("", {{"xl/worksheets/sheet1.xml", SheetXml(std::string(17u << 20, ' '))}});
  // Every header of that entry says it inflates to 1 KiB.
  const std::string name = "xl/worksheets/sheet1.xml";
  for (size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1)) {
    const uint32_t small = 1024;
    if (bytes.compare(at - 30, 4, "PK\x03\x04") == 0) std::memcpy(&bytes[at - 30 + 22], &small, 4);
    if (bytes.compare(at - 46, 4, "PK\x01\x02") == 0) std::memcpy(&bytes[at - 46 + 24], &small, 4);
  }
  EXPECT_NE(Refusal(bytes), "read");
}

TEST(HostileSpreadsheets, DocumentTypesAndEntitiesAreNeverProcessed) {
  const std::string laughs =
      "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>";
  const struct {
    const char* what;
    std::string bytes;
    std::string refusal;
  } kCases[] = {
      {"entities expanding without end in the workbook",
       XlsxWith("", {{"xl/workbook.xml", laughs + "<workbook>&d;</workbook>"}}),
       "xl/workbook.xml: it declares a DOCTYPE, which no workbook holds"},
      {"an external entity in the sheet",
       XlsxWith("", {{"xl/worksheets/sheet1.xml",
                      "<!DOCTYPE w SYSTEM \"file:///etc/passwd\">" + SheetXml("")}}),
       "xl/worksheets/sheet1.xml: it declares a DOCTYPE, which no workbook holds"},
      {"a DOCTYPE in the shared strings",
       XlsxWith("", {{"xl/sharedStrings.xml", "<!DOCTYPE sst><sst/>"}}),
       "xl/sharedStrings.xml: it declares a DOCTYPE, which no workbook holds"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Refusal(c.bytes), c.refusal) << c.what;
  const std::string ods =
      ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
                {"content.xml", laughs + "<x>&d;</x>"}});
  EXPECT_EQ(Refusal(ods), "content.xml: it declares a DOCTYPE, which no workbook holds");
  EXPECT_EQ(Refusal(XlsxWith("", {{"xl/workbook.xml", "<workbook><sheets>"}})),
            "xl/workbook.xml is not well-formed XML (no element found, line 1)");
}

TEST(HostileSpreadsheets, PasswordProtectedWorkbooks) {
  // LibreOffice's own, saved with a password; and an .xlsx's encrypted package.
  for (const char* file : {"encrypted.ods", "encrypted.xls", "encrypted_package.xlsx"}) {
    EXPECT_EQ(Refusal(SpreadsheetFixture(file)), "it is encrypted") << file;
  }
}

TEST(HostileSpreadsheets, UsedAreasPastTheSheetBounds) {
  std::string long_text(100000, 'x');
  std::string many_references;
  for (int r = 1; r <= 200; ++r) {
    many_references += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>0</v></c></row>";
  }
  const struct {
    const char* what;
    std::string bytes;
    std::string refusal;
  } kCases[] = {
      {"an .xlsx value below row 100000", XlsxWith(NumberCell("A100001")),
       "the sheet's used area is more than 100000 rows"},
      {"an .xlsx reference past the last column", XlsxWith(NumberCell("XFE1")),
       "a cell's reference is not one: \"XFE1\""},
      {"an .xlsx area of more than a million cells",
       XlsxWith(NumberCell("A1") + NumberCell("AAA2000")),
       "the sheet's used area is more than 1048576 cells (2000 rows, 703 columns)"},
      {"one shared text in many cells",
       XlsxWith(many_references, {{"xl/sharedStrings.xml",
                                   std::string("<sst xmlns=\"") + testing_support::kSpreadsheetMl +
                                       "\"><si><t>" + long_text + "</t></si></sst>"}}),
       "the sheet's cells hold more than 16 MiB of text"},
      {"an .ods value repeated down 200000 rows",
       OdsWith("<table:table-row table:number-rows-repeated=\"200000\">" + OdsCell("") +
               "</table:table-row>"),
       "the sheet's used area is more than 100000 rows"},
      {"an .ods value repeated across 20000 columns",
       OdsWith("<table:table-row>" + OdsCell("table:number-columns-repeated=\"20000\"") +
               "</table:table-row>"),
       "the sheet's used area is more than 16384 columns"},
      {"an .ods block of 2000 x 1000 values",
       OdsWith("<table:table-row table:number-rows-repeated=\"2000\">" +
               OdsCell("table:number-columns-repeated=\"1000\"") + "</table:table-row>"),
       "the sheet's used area is more than 1048576 cells (2000 rows, 1000 columns)"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Refusal(c.bytes), c.refusal) << c.what;
  }
}

TEST(HostileSpreadsheets, AnXlsThatStatesAHugeAreaIsRefusedBeforeLibfreexlAllocatesIt) {
  std::string bytes = SpreadsheetFixture("gnumeric.xls");
  // The sheet's DIMENSION record (type 0x0200, 14 bytes): 65536 rows of 256 columns.
  const size_t at = bytes.find(std::string("\x00\x02\x0e\x00", 4));
  ASSERT_NE(at, std::string::npos);
  const uint32_t rows = 65536;
  const uint16_t columns = 256;
  std::memcpy(&bytes[at + 8], &rows, 4);
  std::memcpy(&bytes[at + 14], &columns, 2);
  EXPECT_EQ(Refusal(bytes),
            "a sheet's stated area (65536 rows, 256 columns) is more than 1048576 cells");
}

// libfreexl reads 128 KiB past a buffer of its own on this file (found by the fuzzer): it runs
// in a child process, so under AddressSanitizer the child dies and the file is refused, and
// without it nothing of the fault reaches this process.
TEST(HostileSpreadsheets, AFileThatBreaksLibfreexlCostsOnlyItsChild) {
  const std::string refusal = Refusal(SpreadsheetFixture("freexl_overread.xls"));
  EXPECT_TRUE(refusal == "it is damaged: libfreexl failed on it" ||
              refusal == "the file holds no sheet")
      << refusal;
}

// The program's own handler of a fault (which puts the terminal back and removes files in
// progress) must not run in the child: there the fault just ends it.
void EndQuietly(int /*sig*/) {
  _exit(0);
}

TEST(HostileSpreadsheets, ALibfreexlThatCrashesIsAFileRefused) {
  struct sigaction handler {
  }, previous{};
  handler.sa_handler = EndQuietly;
  sigemptyset(&handler.sa_mask);
  sigaction(SIGSEGV, &handler, &previous);
  const auto read =
      ReadXlsWith(VELDRIX_FREEXL_CRASH_STUB, SpreadsheetFixture("gnumeric.xls"), std::nullopt);
  sigaction(SIGSEGV, &previous, nullptr);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().why, "it is damaged: libfreexl failed on it");
}

TEST(HostileSpreadsheets, LargeSheetsWithinTheBoundsAreRead) {
  // Larger than a chart's 12 x 12: a block of it is picked later.
  std::string rows;
  for (int r = 0; r < 20; ++r) {
    rows += "<table:table-row>" + OdsCell("table:number-columns-repeated=\"20\"") +
            "</table:table-row>";
  }
  const auto ods = ReadSpreadsheet(SpreadsheetKind::kOds, OdsWith(rows), std::nullopt);
  ASSERT_TRUE(ods) << ods.error().why;
  EXPECT_EQ(ods->rows(), 20);
  EXPECT_EQ(ods->columns(), 20);
  // An .xlsx cell at the last row and column the bounds allow, the rest sparse.
  const auto xlsx = ReadSpreadsheet(
      SpreadsheetKind::kXlsx, XlsxWith(NumberCell("A1") + NumberCell("J100000")), std::nullopt);
  ASSERT_TRUE(xlsx) << xlsx.error().why;
  EXPECT_EQ(xlsx->rows(), 100000);
  EXPECT_EQ(xlsx->columns(), 10);
}

TEST(HostileSpreadsheets, BrokenArchivesSayWhy) {
  const std::string good = SpreadsheetFixture("libreoffice.xlsx");
  const struct {
    const char* what;
    std::string bytes;
    std::string refusal;
  } kCases[] = {
      {"cut in half", good.substr(0, good.size() / 2), ""},
      // Its mimetype, first in the archive, still tells an .ods.
      {"an .ods cut short", SpreadsheetFixture("libreoffice.ods").substr(0, 6000),
       "its archive is damaged (Not a zip archive)"},
      {"a cell naming shared text the workbook lacks",
       XlsxWith("<row><c r=\"A1\" t=\"s\"><v>7</v></c></row>"),
       "row 1, column A: refers to shared text \"7\", which the workbook does not hold"},
      {"a number that is none", XlsxWith("<row><c r=\"B2\"><v>12abc</v></c></row>"),
       "row 2, column B: \"12abc\" is not a number"},
      {"no sheet at all",
       XlsxWith("", {{"xl/workbook.xml", std::string("<workbook xmlns=\"") +
                                             testing_support::kSpreadsheetMl + "\"/>"}}),
       "the file holds no sheet"},
  };
  for (const auto& c : kCases) {
    const std::string refusal = Refusal(c.bytes);
    EXPECT_NE(refusal, "read") << c.what;
    if (!c.refusal.empty()) {
      EXPECT_EQ(refusal, c.refusal) << c.what;
    }
  }
}

}  // namespace
}  // namespace veldrix::table
