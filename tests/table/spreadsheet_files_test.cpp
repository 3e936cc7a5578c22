// Files as spreadsheets write them (Gnumeric's ssconvert, LibreOffice headless) and as the
// program writes them, read as the command line reads them: text in code page 437, what was
// replaced said once, refusals that name the requirement, binary data refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/codepage/utf8_to_cp437.h"
#include "support/reader_fixture.h"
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
      {"gnumeric_sheet_layout.dif", "Z\x81rich Sales", "Sao Paulo", "",
       "characters with no code page 437 form were replaced: row 3, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
      // LibreOffice writes no bounds record.
      {"libreoffice_zurich.slk", "Z\x81rich Sales", "Sao Paulo", "",
       "characters with no code page 437 form were replaced: row 3, column A \"S\xC3\xA3o "
       "Paulo\" as \"Sao Paulo\""},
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

// The one sheet as each spreadsheet writes it (tests/fixtures/README.md), in code page 437.
const char* const kSales[5][5] = {{"Caf\x82 sales", "Jan", "Feb", "Mar", "Apr"},
                                  {"Lyon, FR", "10", "12.5", "11", "14"},
                                  {"Sao Paulo", "12.5", "25", "20", "22"},
                                  {"Z\x81rich", "8", "9", "7", "6"},
                                  {"Montr\x82\x61l", "30", "31", "29", "28"}};

TEST(SpreadsheetFiles, TheSameSheetFromEverySpreadsheet) {
  const struct {
    const char* file;
    bool question_marks;  // Gnumeric's SYLK writes ? for every letter beyond ASCII
  } kFiles[] = {
      {"sales_libreoffice.slk", false},         // UTF-8, no bounds record
      {"sales_libreoffice_latin1.dif", false},  // Latin-1, the labels in the first row
      {"sales_gnumeric.slk", true},             // a bounds record, K25;ERC[-1]*2
      {"sales_gnumeric.dif", false},            // UTF-8
      {"sales_dos_cp437.slk", false},           // code page 437: Caf\x82
  };
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.file);
    const platform::Result<FileImport> imported = ImportBytes(f.file, Fixture(f.file));
    ASSERT_TRUE(imported) << imported.error().why;
    const TableState& table = imported->table;
    ASSERT_EQ(table.RowCount, 4);
    ASSERT_EQ(table.ColumnCount, 4);
    for (int r = 0; r <= 4; ++r) {
      for (int c = 0; c <= 4; ++c) {
        std::string expected = kSales[r][c];
        if (f.question_marks && (r == 0 || c == 0)) {
          for (char& ch : expected) {
            if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
          }
          if (r == 2) expected = "S?o Paulo";
        }
        EXPECT_EQ(table.ActiveTable.Cell(r, c), expected) << r << "," << c;
      }
    }
  }
}

TEST(SpreadsheetFiles, EncodingSaysWhatTheBytesAre) {
  // Read as Windows-1252, the DOS-era file's \x82 is a low quote, made ",": what --encoding
  // cp1252 asks for, and what every file got before its bytes decided.
  platform::SetTextEncodingChoice(platform::TextEncoding::kCp1252);
  const platform::Result<FileImport> as_1252 =
      ImportBytes("sales_dos_cp437.slk", Fixture("sales_dos_cp437.slk"));
  platform::SetTextEncodingChoice(platform::TextEncoding::kCp437);
  const platform::Result<FileImport> latin1_as_437 =
      ImportBytes("sales_libreoffice_latin1.dif", Fixture("sales_libreoffice_latin1.dif"));
  platform::SetTextEncodingChoice(std::nullopt);
  ASSERT_TRUE(as_1252);
  EXPECT_EQ(as_1252->table.ActiveTable.Cell(0, 0), "Caf, sales");
  ASSERT_TRUE(latin1_as_437);
  EXPECT_EQ(latin1_as_437->table.ActiveTable.Cell(0, 0), "Caf\xE9 sales");
}

TEST(SpreadsheetFiles, CsvFilesAreToldApartTheSameWay) {
  // A DOS-era CSV and LibreOffice's Latin-1 one; the item bound on the cell as stored: 16385
  // "é" fit (32770 bytes of UTF-8), 10000 "⅕" do not (" 1/5" each).
  std::string e_acute;
  std::string fifths;
  for (int i = 0; i < 16385; ++i) e_acute += "\xC3\xA9";
  for (int i = 0; i < 10000; ++i) fifths += "\xE2\x85\x95";
  const struct {
    const char* what;
    std::string bytes;
    const char* title;  // nothing: refused
  } kCases[] = {
      {"code page 437", "Caf\x82 sales,Jan\r\nZ\x81rich,8\r\n", "Caf\x82 sales"},
      {"Latin-1", "Caf\xE9 sales,Jan\r\nZ\xFCrich,8\r\n", "Caf\x82 sales"},
      {"UTF-8, 16385 characters", e_acute + ",Jan\nr,8\n", nullptr},
      {"UTF-8, 40000 characters", fifths + ",Jan\nr,8\n", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const platform::Result<FileImport> imported = ImportBytes("T.CSV", c.bytes);
    if (c.title != nullptr) {
      ASSERT_TRUE(imported) << imported.error().why;
      EXPECT_EQ(imported->table.ActiveTable.Cell(0, 0), c.title);
      EXPECT_EQ(imported->table.ActiveTable.Cell(1, 0), "Z\x81rich");
    }
  }
  const platform::Result<FileImport> fits = ImportBytes("T.CSV", kCases[2].bytes);
  ASSERT_TRUE(fits) << fits.error().why;
  EXPECT_EQ(fits->table.ActiveTable.Cell(0, 0), std::string(16385, '\x82'));
  const platform::Result<FileImport> beyond = ImportBytes("T.CSV", kCases[3].bytes);
  ASSERT_FALSE(beyond);
  EXPECT_EQ(beyond.error().why, "row 1, column A: the cell is longer than 32767 characters");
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

TEST(SpreadsheetFiles, ATableFileWrittenInUtf8ReadsAsUtf8) {
  // Written by hand in a UTF-8 editor, not by the program: é is two bytes there.
  const platform::Result<FileImport> imported =
      ImportBytes("HAND.VEL", "1,1\r\nCaf\xC3\xA9, S\xC3\xA3o\r\nr, 1\r\n");
  ASSERT_TRUE(imported) << imported.error().why;
  EXPECT_EQ(imported->table.ActiveTable.Cell(0, 0), "Caf\x82");
  EXPECT_EQ(imported->table.ActiveTable.Cell(0, 1), "Sao");
  ASSERT_EQ(imported->notes.size(), 1u);
  EXPECT_EQ(imported->notes[0],
            "characters with no code page 437 form were replaced: row 0, column 1 of the table "
            "\"S\xC3\xA3o\" as \"Sao\"");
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
