// Shared by the spreadsheet reader tests: the committed fixtures, archives made on the spot
// (libzip writes them), and a sheet written out as one line a row for comparing.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "table/sheet.h"

namespace veldrix::table::testing_support {

inline std::string SpreadsheetFixture(const std::string& name) {
  std::ifstream in(std::string(VELDRIX_SOURCE_DIR) + "/tests/fixtures/spreadsheets/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ZipEntry {
  std::string name;
  std::string content;
  bool stored = false;  // kept uncompressed, as an .ods file's mimetype
};

// A ZIP archive of those entries, in that order, as libzip writes it.
inline std::string ZipBytes(const std::vector<ZipEntry>& entries) {
  veldrix::testing::TempFolder folder(veldrix::testing::TempFolder::Enter::kNo);
  const std::string path = (folder.path() / "made.zip").string();
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  if (archive == nullptr) return {};
  for (const ZipEntry& entry : entries) {
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << entry.name;
    if (entry.stored)
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline constexpr const char* kSpreadsheetMl =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// An .xlsx of one sheet whose <sheetData> holds `rows`; other parts may be added or replaced.
inline std::string XlsxWith(const std::string& rows, std::vector<ZipEntry> more = {}) {
  std::vector<ZipEntry> entries = {
      {"xl/workbook.xml",
       std::string("<workbook xmlns=\"") + kSpreadsheetMl +
           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets><sheet name=\"Made\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
       "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", std::string("<worksheet xmlns=\"") + kSpreadsheetMl +
                                       "\"><sheetData>" + rows + "</sheetData></worksheet>"},
  };
  for (ZipEntry& entry : more) {
    bool replaced = false;
    for (ZipEntry& existing : entries) {
      if (existing.name == entry.name) {
        existing = entry;
        replaced = true;
      }
    }
    if (!replaced) entries.push_back(std::move(entry));
  }
  return ZipBytes(entries);
}

// An .ods whose one sheet's <table:table> holds `rows`.
inline std::string OdsWith(const std::string& rows, std::vector<ZipEntry> more = {}) {
  std::vector<ZipEntry> entries = {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
      {"content.xml",
       "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
       " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
       " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
       "<office:spreadsheet><table:table table:name=\"Made\">" +
           rows + "</table:table></office:spreadsheet></office:body></office:document-content>"},
  };
  for (ZipEntry& entry : more) entries.push_back(std::move(entry));
  return ZipBytes(entries);
}

// One line a row, cells split by "|": n:12 t:Zürich d:2026-01-31 b:TRUE, an empty cell as
// nothing.
inline std::vector<std::string> Rows(const Sheet& sheet) {
  std::vector<std::string> rows;
  for (int r = 0; r < sheet.rows(); ++r) {
    std::string line;
    for (int c = 0; c < sheet.columns(); ++c) {
      if (c > 0) line += "|";
      const SheetCell& cell = sheet.At(r, c);
      switch (cell.kind) {
        case SheetCellKind::kEmpty:
          break;
        case SheetCellKind::kNumber:
          line += "n:" + cell.text;
          break;
        case SheetCellKind::kText:
          line += "t:" + cell.text;
          break;
        case SheetCellKind::kDate:
          line += "d:" + cell.text;
          break;
        case SheetCellKind::kBoolean:
          line += "b:" + cell.text;
          break;
      }
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace veldrix::table::testing_support
