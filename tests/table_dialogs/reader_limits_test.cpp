// The readers' size bounds: nothing is cut in silence, and a file of nothing but empty records
// costs a scan, not an item each.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/headless_console.h"
#include "support/reader_fixture.h"
#include "support/screen_dump.h"
#include "table/byte_source.h"
#include "table/dif_import.h"
#include "table/item_reader.h"
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table {
namespace {

using Reader = void (*)(console::Console&, TableState&, ByteSource&);

struct Outcome {
  bool accepted = false;
  bool grid_kept = false;
  std::string message_row;  // row 23, where a bound is named
  TableState state;
};

Outcome ReadWith(Reader reader, const std::string& bytes) {
  testing::HeadlessConsole hc;
  Outcome outcome;
  outcome.state = testing_support::PreviousTable("BIG.DAT     ");
  const TableGrid before = outcome.state.ActiveTable;
  hc.Type("Enter");
  MemoryByteSource source(bytes);
  EXPECT_TRUE(hc.RunUntilKeysUsedUp([&] { reader(hc.console, outcome.state, source); }));
  outcome.accepted = outcome.state.TableActive;
  outcome.grid_kept = outcome.state.ActiveTable == before;
  outcome.message_row = testing::RowText(hc.console, 23);
  return outcome;
}

std::string Vel(const std::string& title) {
  return "1,1\r\n\"" + title + "\",Jan\r\nNorth,5\r\n";
}
std::string Sylk(const std::string& title) {
  return "ID;PWXL\r\nB;Y2;X2\r\nC;Y1;X1;K\"" + title +
         "\"\r\nC;Y1;X2;K\"Jan\"\r\nC;Y2;X1;K\"North\"\r\nC;Y2;X2;K5\r\nE\r\n";
}
// As LibreOffice writes them: no bounds record; the labels in the DIF's first row.
std::string SheetSylk(const std::string& title) {
  return "ID;PCALCOOO32\nC;X1;Y1;K\"" + title +
         "\"\nC;X2;Y1;K\"Jan\"\nC;X1;Y2;K\"North\"\n"
         "C;X2;Y2;K5\nE\n";
}
std::string SheetDif(const std::string& title) {
  return "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nTUPLES\n0,2\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n"
         "1,0\n\"" +
         title + "\"\n1,0\n\"Jan\"\n-1,0\nBOT\n1,0\n\"North\"\n0,5\nV\n-1,0\nEOD\n";
}
std::string Dif(const std::string& title) {
  return "TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,2\r\n\"\"\r\nTUPLES\r\n0,3\r\n\"\"\r\nDATA\r\n0,"
         "0\r\n"
         "\"\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"" +
         title +
         "\"\r\n1,0\r\n\"\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n1,0\r\n\"Jan\"\r\n-1,0\r\nBOT\r\n1,"
         "0\r\n"
         "\"North\"\r\n0,5\r\nV\r\n-1,0\r\nEOD\r\n";
}

TEST(ReaderLimits, TheItemBoundIsOnTheCellAsStoredInCharacters) {
  // The bound is on what the table holds: code page 437, one byte a character, after any
  // transliteration. 16385 "é" are 32770 bytes of UTF-8 but 16385 characters; 10000 "⅕" are
  // 30000 bytes but 40000 characters (" 1/5" each).
  std::string e_acute;
  std::string fifths;
  for (int i = 0; i < 16385; ++i) e_acute += "\xC3\xA9";
  for (int i = 0; i < 10000; ++i) fifths += "\xE2\x85\x95";
  const std::string longest(kMaxItemBytes, 'T');
  const struct {
    const char* kind;
    Reader reader;
    std::string (*file)(const std::string&);
    const char* says;  // the refusal's words
  } kKinds[] = {
      {"VEL", table_dialogs::ReadTableFile, Vel, "An item is longer than 32767 characters."},
      {"SYLK", table_dialogs::ImportSylk, Sylk, "An item is longer than 32767 characters."},
      {"DIF", table_dialogs::ImportDif, Dif, "An item is longer than 32767 characters."},
      // A sheet's cell is named, as in a CSV file.
      {"SYLK without bounds", table_dialogs::ImportSylk, SheetSylk,
       "row 1, column A: the cell is longer than 32767 characters"},
      {"DIF with the labels first", table_dialogs::ImportDif, SheetDif,
       "row 1, column A: the cell is longer than 32767 characters"}};
  const struct {
    const char* what;
    const std::string* title;
    size_t stored;  // the title's length as stored; 0: refused
  } kTitles[] = {{"32767 characters", &longest, kMaxItemBytes},
                 {"16385 e-acute", &e_acute, 16385},
                 {"10000 one-fifths", &fifths, 0}};
  const std::string too_long(3'000'000, 'T');
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(kind.kind);
    for (const auto& title : kTitles) {
      SCOPED_TRACE(title.what);
      Outcome outcome = ReadWith(kind.reader, kind.file(*title.title));
      if (title.stored != 0) {
        ASSERT_TRUE(outcome.accepted) << outcome.message_row;
        EXPECT_EQ(outcome.state.ActiveTable.Cell(0, 0).size(), title.stored);
        continue;
      }
      EXPECT_FALSE(outcome.accepted);
      EXPECT_TRUE(outcome.grid_kept);
      EXPECT_NE(outcome.message_row.find(kind.says), std::string::npos) << outcome.message_row;
    }
    Outcome one_more = ReadWith(kind.reader, kind.file(longest + "T"));
    EXPECT_FALSE(one_more.accepted);
    Outcome refused = ReadWith(kind.reader, kind.file(too_long));
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.grid_kept);
    // Far over the bound a reader may stop reading the item before any cell is stored, so
    // either refusal may say it.
    EXPECT_NE(refused.message_row.find("longer than 32767 characters"), std::string::npos)
        << refused.message_row;
  }
}

TEST(ReaderLimits, AFileBeyondTheSizeBoundIsRefusedWithAMessageThatSaysSo) {
  // What each reader passes over before its next item: blanks before a table file's item, line
  // ends between records and lines.
  const std::string blanks(ItemReader::kMaxFileBytes, ' ');
  const std::string filler(ItemReader::kMaxFileBytes, '\n');
  const struct {
    const char* kind;
    Reader reader;
    std::string bytes;
  } kCases[] = {
      // The table's items after 16 MiB of line ends: read as if the file ended, it would be
      // refused for a reason that is not the real one, or load cut short.
      {"VEL", table_dialogs::ReadTableFile, "1,1\r\n" + blanks + "T,Jan\r\nNorth,5\r\n"},
      {"SYLK", table_dialogs::ImportSylk, "ID;P\r\n" + filler + Sylk("T").substr(9)},
      {"DIF", table_dialogs::ImportDif, "TABLE\r\n" + filler + Dif("T").substr(7)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Outcome refused = ReadWith(c.reader, c.bytes);
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.grid_kept);
    EXPECT_NE(refused.message_row.find("The file is larger than 16 MiB."), std::string::npos)
        << refused.message_row;
  }
  // Exactly at the bound is no reason to refuse.
  const std::string file = Vel("T");
  Outcome at_bound = ReadWith(table_dialogs::ReadTableFile,
                              file + std::string(ItemReader::kMaxFileBytes - file.size(), '\n'));
  EXPECT_TRUE(at_bound.accepted);
}

// Seconds for the fastest of three runs of f.
template <typename F>
double Fastest(F f) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

TEST(ReaderLimits, EmptyRecordsCostAScanNotAnItemEach) {
  // The SYLK and DIF readers over megabytes of line ends, side by side with a plain pass over
  // the same bytes through the same source: the fuzzers' timeout holds for the largest file the
  // readers take only when the reader's cost stays a small multiple of that pass.
  const std::string lines(4u << 20, '\n');
  const std::string sylk = "ID;P\r\n" + lines;
  const std::string dif = "TABLE\r\n" + lines;
  const double pass = Fastest([&] {
    MemoryByteSource source(sylk);
    uint8_t buffer[4096];
    size_t line_ends = 0;
    for (size_t got; (got = source.Read(buffer, sizeof buffer)) > 0;)
      line_ends += static_cast<size_t>(std::count(buffer, buffer + got, '\n'));
    EXPECT_GT(line_ends, lines.size() - 1);
  });
  const struct {
    const char* kind;
    Reader reader;
    const std::string* bytes;
  } kKinds[] = {{"SYLK", table_dialogs::ImportSylk, &sylk},
                {"DIF", table_dialogs::ImportDif, &dif}};
  for (const auto& k : kKinds) {
    const double reading = Fastest([&] { ReadWith(k.reader, *k.bytes); });
    EXPECT_LT(reading, 8 * pass) << k.kind << ": " << reading << " s against " << pass
                                 << " s for the plain pass";
  }
}

}  // namespace
}  // namespace veldrix::table
