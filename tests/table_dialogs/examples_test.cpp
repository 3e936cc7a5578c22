#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/headless_console.h"
#include "table/byte_source.h"
#include "table/dif_import.h"
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

using Reader = void (*)(console::Console&, TableState&, ByteSource&);

struct ExampleCase {
  const char* file;
  Reader reader;
  int rows;
  int columns;
  const char* title;
  const char* last_cell;  // (rows, columns)
  int max_value;
};

TEST(ExamplesTest, EveryShippedExampleLoads) {
  const ExampleCase cases[] = {
      {"QSALES.VEL", table_dialogs::ReadTableFile, 4, 4, "Quarterly Sales (k$)", "172", 198},
      {"RAINFALL.VEL", table_dialogs::ReadTableFile, 3, 12, "Monthly Rainfall (mm)", "150", 150},
      {"PROFIT.VEL", table_dialogs::ReadTableFile, 2, 6, "Net Profit by Year", "31", 31},
      {"BUDGET.SLK", table_dialogs::ImportSylk, 4, 3, "Household Budget", "131.6", 975},
      {"HARVEST.DIF", table_dialogs::ImportDif, 3, 5, "Harvest (tonnes)", "2.885000000E+02", 445},
  };
  for (const auto& c : cases) {
    const std::string path = std::string(VELDRIX_SOURCE_DIR) + "/examples/" + c.file;
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    MemoryByteSource source(std::string(std::istreambuf_iterator<char>(file), {}));
    testing::HeadlessConsole hc;
    TableState state;
    state.ActiveFileName = c.file;
    hc.Type("Enter");
    const bool returned = hc.RunUntilKeysUsedUp([&] { c.reader(hc.console, state, source); });
    ASSERT_TRUE(returned) << c.file;
    EXPECT_TRUE(state.TableActive) << c.file;
    EXPECT_EQ(state.RowCount, c.rows) << c.file;
    EXPECT_EQ(state.ColumnCount, c.columns) << c.file;
    EXPECT_EQ(state.ActiveTable.Cell(0, 0), c.title) << c.file;
    EXPECT_EQ(state.ActiveTable.Cell(c.rows, c.columns), c.last_cell) << c.file;
    EXPECT_EQ(state.TableStatistics.MaxCellValue, c.max_value) << c.file;
  }
}

}  // namespace
}  // namespace veldrix::table
