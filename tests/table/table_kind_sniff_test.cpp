// Telling the kinds of table files apart by their first line, the extension as a hint.
#include "table/table_kind_sniff.h"

#include <gtest/gtest.h>

#include "table/table_file_import.h"

namespace veldrix::table {
namespace {

// Clear content wins: SYLK text in sheet.txt is still kSylk. Otherwise the extension decides, in
// capitals or not, and what is left is kCsv, even empty input. The near misses matter: "TABLE
// 1,Q1,Q2" has more than TABLE on its line and "3,4,5" has three numbers instead of two, so both
// are CSV.
TEST(TableKindSniff, ContentFirstThenTheExtension) {
  const struct {
    const char* head;
    const char* name;
    TableFileKind kind;
  } kCases[] = {
      {"ID;PWXL;N;E\r\nB;Y3;X3\r\n", "sheet.txt", TableFileKind::kSylk},
      {"TABLE\r\n0,1\r\n\"\"\r\n", "export", TableFileKind::kDif},
      {"3,4\r\nTitle, A, B\r\n", "data.csv", TableFileKind::kTable},
      {" 12 , 1 \n", "x", TableFileKind::kTable},
      {"\xEF\xBB\xBFTitle,A,B\n", "data.VEL", TableFileKind::kTable},  // refused by its reader
      {"hello\n", "NOTES.slk", TableFileKind::kSylk},
      {"hello\n", "dir.d/NOTES.Dif", TableFileKind::kDif},
      {"Title,A,B\nr,1,2\n", "sales.csv", TableFileKind::kCsv},
      {"TABLE 1,Q1,Q2\nr,1,2\n", "t.csv", TableFileKind::kCsv},
      {"3,4,5\n", "t.csv", TableFileKind::kCsv},
      {"Title\tA\n", "t.tsv", TableFileKind::kCsv},
      {"", "empty", TableFileKind::kCsv},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SniffTableKind(c.head, c.name), c.kind) << c.head << " in " << c.name;
  }
}

TEST(TableFileImport, TheProgramsReadersTakeTheirFiles) {
  const std::string examples = std::string(VELDRIX_SOURCE_DIR) + "/examples/";
  for (const char* name : {"PROFIT.VEL", "BUDGET.SLK", "HARVEST.DIF"}) {
    // A failed import has no table to look at, so the ASSERT must come before the members are
    // read. ActiveFileName has to be the bare name, without the examples directory.
    const platform::Result<FileImport> imported = ImportTableFileAt(examples + name);
    ASSERT_TRUE(imported) << name << ": " << imported.error().why;
    EXPECT_EQ(imported->table.ActiveFileName, name);
    EXPECT_TRUE(imported->table.TableActive);
    EXPECT_FALSE(imported->table.TableExchanged);
    EXPECT_GE(imported->table.RowCount, 1);
  }
  // A missing file comes back as an error carrying the system's own message, not as an empty
  // table.
  const platform::Result<FileImport> missing = ImportTableFileAt(examples + "NO-SUCH.CSV");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().why, "No such file or directory");
}

}  // namespace
}  // namespace veldrix::table
