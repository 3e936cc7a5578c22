// Files as spreadsheets write them (Gnumeric's ssconvert, LibreOffice headless) and as the
// program writes them, read as the command line reads them: text in code page 437, what was
// replaced said once, refusals that name the requirement, binary data refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "reader_fixture.h"
#include "support/table_builder.h"
#include "support/temp_folder.h"
#include "table/table_bytes.h"
#include "table/table_file.h"
#include "table/table_file_import.h"

namespace veldrix::table {
namespace {

using testing_support::Fixture;

platform::Result<FileImport> ImportBytes(const std::string& name, const std::string& bytes) {
  testing::TempFolder folder;
  std::ofstream(name, std::ios::binary) << bytes;
  return ImportTableFileAt(name);
}

TEST(SpreadsheetFiles, ReadAsTheyAreWritten) {
  const struct {
    const char* file;
    const char* title;  // cell (0,0) in code page 437, when accepted
    const char* cell;   // cell (last row, 0)
    const char* refusal;
    const char* note;
  } kCases[] = {
      // UTF-8: ü has a code page 437 form (0x81), ã has none.
      {"gnumeric_zurich.dif", "Z\x81rich Sales", "Sao Paulo", "",
       "characters with no code page 437 form were replaced: row 4, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
      {"libreoffice_zurich.dif", "Z\x81rich Sales", "Sao Paulo", "",
       "characters with no code page 437 form were replaced: row 4, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
      {"sylk_zurich_utf8.slk", "Z\x81rich Sales", "Sao Paulo", "",
       "characters with no code page 437 form were replaced: row 3, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
      // Bytes that are not UTF-8 are Windows-1252's: ü, €, curly quotes.
      {"sylk_zurich_1252.slk", "Z\x81rich EUR", "North", "",
       "characters with no code page 437 form were replaced: row 1, column A \"Z\xC3\xBCrich "
       "\xE2\x82\xAC\" as \"Z\xC3\xBCrich EUR\"; row 1, column B \"Q1 \xE2\x80\x9Cq\xE2\x80\x9D\" "
       "as \"Q1 \"q\"\""},
      // Gnumeric's SYLK writer itself puts ? for every letter beyond ASCII.
      {"gnumeric_zurich.slk", "Z?rich Sales", "S?o Paulo", "", ""},
      // An ordinary sheet: title and column labels in its first row.
      {"gnumeric_sheet_layout.dif", "", "",
       "This DIF file does not match the requirements of the program: the first row must hold "
       "only the title; the column labels go in the second row",
       ""},
      // LibreOffice writes no bounds record.
      {"libreoffice_zurich.slk", "", "",
       "This SYLK file does not match the requirements of the program: no bounds record "
       "(B;Y<rows>;X<columns>) before the cells",
       ""},
  };
  for (const auto& c : kCases) {
    const platform::Result<FileImport> imported = ImportBytes(c.file, Fixture(c.file));
    EXPECT_EQ(imported ? "" : imported.error().why, c.refusal) << c.file;
    if (!imported) continue;
    std::string notes;
    for (const std::string& note : imported->notes) notes += note;
    EXPECT_EQ(notes, c.note) << c.file;
    const TableState& table = imported->table;
    EXPECT_EQ(table.ActiveTable.Cell(0, 0), c.title) << c.file;
    EXPECT_EQ(table.ActiveTable.Cell(table.RowCount, 0), c.cell) << c.file;
  }
}

TEST(SpreadsheetFiles, TheProgramsOwnTableFileReadsBackByteForByte) {
  // Every byte 0x80-0xFF in the labels: code page 437 as written, never taken for UTF-8
  // (C3 A9 would be é) or Windows-1252.
  std::string high;
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  const TableState state = testing::TableBuilder(1, 2)
                               .Title(high.substr(0, 64))
                               .Set(0, 1, high.substr(64))
                               .Set(0, 2, "\xC3\xA9")
                               .Set(1, 0, "Z\x81rich")
                               .Set(1, 1, "1")
                               .Set(1, 2, "2")
                               .Active();
  const platform::Result<FileImport> imported = ImportBytes("HIGH.VEL", TableFileText(state));
  ASSERT_TRUE(imported) << imported.error().why;
  EXPECT_TRUE(imported->notes.empty());
  EXPECT_EQ(TableFileText(imported->table), TableFileText(state));
}

TEST(SpreadsheetFiles, BinaryDataIsNoTable) {
  const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
  std::string controls = "T,A\nr,1\n";
  for (int i = 0; i < 40; ++i) controls += "\x01\x02\x03\x1B";
  const struct {
    const char* name;
    std::string bytes;
    bool binary;
  } kCases[] = {
      {"a PNG given as a table", png, true},
      {"a NUL in a CSV", std::string("T,A\nr,1\0\n", 9), true},
      {"mostly control codes", controls, true},
      {"a DOS file: CR LF, form feed, Ctrl+Z", "T,A\r\n\fr,1\r\n\x1A", false},
      {"Windows-1252 text", "Z\xFCrich,\x80\nr,1\n", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HoldsBinaryData(c.bytes), c.binary) << c.name;
    const platform::Result<FileImport> imported = ImportBytes("T.CSV", c.bytes);
    if (c.binary) {
      ASSERT_FALSE(imported) << c.name;
      EXPECT_EQ(imported.error().why, "not a table file: it holds binary data") << c.name;
    } else {
      EXPECT_TRUE(imported) << c.name << ": " << imported.error().why;
    }
  }
}

}  // namespace
}  // namespace veldrix::table
