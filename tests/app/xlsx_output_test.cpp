// The .xlsx workbook: made through libxlsxwriter when it loads, a clear refusal when it does not,
// and nothing left in the temporary folder either way.
#include "app/xlsx_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/table_builder.h"
#include "support/temp_folder.h"

namespace veldrix::app {
namespace {

class XlsxOutput : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TMPDIR", temp_.path().c_str(), 1); }
  void TearDown() override { unsetenv("TMPDIR"); }
  bool TempFolderEmpty() const { return std::filesystem::is_empty(temp_.path()); }

  testing::TempFolder temp_{testing::TempFolder::Enter::kNo};
  table::TableState table_ =
      testing::TableBuilder("Sales, 2024", {"Lyon, FR", "Z\x81rich"}, {{"r1", "1.5", "-2"}});
};

TEST_F(XlsxOutput, AWorkbookWithItsSheetAndNothingLeftBehind) {
  const platform::Result<std::string> bytes = XlsxWorkbookBytes(table_.ActiveTable);
  ASSERT_TRUE(bytes.has_value()) << bytes.error().why;
  EXPECT_TRUE(bytes->starts_with("PK\x03\x04"));
  // A zip archive names its entries as they are.
  EXPECT_NE(bytes->find("xl/worksheets/sheet1.xml"), std::string::npos);
  EXPECT_NE(bytes->find("xl/sharedStrings.xml"), std::string::npos);
  EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(XlsxOutput, AMissingLibraryIsNamed) {
  const platform::Result<std::string> bytes =
      XlsxWorkbookBytes(table_.ActiveTable, "libxlsxwriter-missing.so.0");
  ASSERT_FALSE(bytes.has_value());
  EXPECT_EQ(bytes.error().why,
            "writing .xlsx needs libxlsxwriter (libxlsxwriter-missing.so.0), which cannot be "
            "loaded: install the package libxlsxwriter4");
  EXPECT_TRUE(TempFolderEmpty());
}

}  // namespace
}  // namespace veldrix::app
