// Every reader, over every prefix of a good file and over hostile bytes: it returns after its
// one prompt, and a file it accepts holds exactly the cells of the whole file (nothing
// silently lost).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/headless_console.h"
#include "support/reader_fixture.h"
#include "support/table_builder.h"
#include "table/byte_source.h"
#include "table/table_file.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

using Reader = void (*)(console::Console&, TableState&, ByteSource&);

struct ReaderCase {
  const char* name;
  Reader read;
  std::string good;
  std::vector<std::string> hostile;
  // Bytes a prefix may lack and still be the whole table (the table file: its last line end);
  // the others end in records that carry no cells.
  std::optional<size_t> may_lack;
};

std::vector<ReaderCase> Cases() {
  using testing_support::Fixture;
  const TableState budget = testing::TableBuilder(
      "Budget", {"Rent", "Food", ""}, {{"May", "700", "250.5", "-3"}, {"June", "700", "1E3", "4"}});
  return {
      {"table file",
       table_dialogs::ReadTableFile,
       TableFileText(budget),
       {std::string("2,3\0\0\0,\0", 8), "2,3\r\n\"" + std::string(3 << 20, 'q'),
        std::string(2 << 20, '1') + "," + std::string(2 << 20, '9')},
       2},
      {"SYLK",
       table_dialogs::ImportSylk,
       Fixture("sylk_good.slk"),
       {std::string("ID;P\0\0\0B;Y3;X4\0C;K\"\0", 20),
        "ID;P\r\nB;Y3;X4\r\nC;K" + std::string(3 << 20, '7') + "\r\nE\r\n",
        "ID;P\r\n" + std::string(1 << 20, 'B') + "\r\n",
        "ID;P\r\nB;Y3;X4\r\n" + std::string(1 << 20, '\r') + "E"},
       std::nullopt},
      {"DIF",
       table_dialogs::ImportDif,
       Fixture("dif_good.dif"),
       {std::string("TABLE\0VECTORS\0\0TUPLES\0\0", 23),
        "TABLE\r\nVECTORS\r\n0,2\r\nTUPLES\r\n0,3\r\n" + std::string(3 << 20, 'x'),
        "TABLE\r\nVECTORS\r\n0,2\r\nTUPLES\r\n0,3\r\n-1,0\r\nBOT\r\n1,0\r\n\"" +
            std::string(1 << 20, ','),
        "TABLE\r\n" + std::string(1 << 20, '\n')},
       std::nullopt},
  };
}

// Reads bytes with a key waiting for the prompt; false when the reader waited a second time.
bool Read(Reader read, TableState& state, const std::string& bytes) {
  testing::HeadlessConsole hc;
  hc.Type("Enter");
  MemoryByteSource source(bytes);
  return hc.RunUntilKeysUsedUp([&] { read(hc.console, state, source); });
}

TEST(EveryReader, TruncatedAndHostileFilesNeverLoadPartly) {
  for (const ReaderCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TableState whole;
    ASSERT_TRUE(Read(c.read, whole, c.good));
    ASSERT_TRUE(whole.TableActive);
    std::vector<std::string> inputs = c.hostile;
    for (size_t n = 0; n < c.good.size(); ++n) inputs.push_back(c.good.substr(0, n));
    for (const std::string& bytes : inputs) {
      TableState state = testing_support::PreviousTable("FILE.DAT    ");
      ASSERT_TRUE(Read(c.read, state, bytes)) << bytes.size();
      if (state.TableActive) {
        EXPECT_TRUE(state.ActiveTable == whole.ActiveTable) << bytes.size();
        if (c.may_lack) {
          EXPECT_GE(bytes.size() + *c.may_lack, c.good.size()) << bytes.size();
        }
      }
    }
  }
}

}  // namespace
}  // namespace veldrix::table
