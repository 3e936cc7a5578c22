#include "support/screen_dump.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/codepage/cp437.h"

namespace veldrix::testing {

std::string RowText(const console::Console& console, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += platform::Cp437ToUtf8(console.CellAt(0, row, c)[0]);
  return out;
}

std::string RowBytes(const console::Console& console, int row, int first, int last) {
  std::string out;
  // The cast keeps one byte for each column, where RowText may give several bytes for a glyph
  // outside ASCII.
  for (int c = first; c <= last; ++c) out += static_cast<char>(console.CellAt(0, row, c)[0]);
  return out;
}

int AttributeAt(const console::Console& console, int row, int column) {
  return console.CellAt(0, row, column)[1];
}

std::string DumpText(const console::Console& console) {
  std::string out;
  for (int r = 1; r <= 25; ++r) out += RowText(console, r) + "\n";
  return out;
}

std::string DumpAttributes(const console::Console& console) {
  std::string out;
  char buf[32];
  for (int r = 1; r <= 25; ++r) {
    std::snprintf(buf, sizeof buf, "%02d", r);
    out += buf;
    int start = 1;
    while (start <= 80) {
      int attr = AttributeAt(console, r, start);
      // Extends the run while the next cell has the same attribute. The test against 80 comes
      // first, so column 81 is not read. Attribute 1F in columns 1 to 4 gives " 1-4:1F"; in column
      // 5 alone it gives " 5:1F".
      int end = start;
      while (end < 80 && AttributeAt(console, r, end + 1) == attr) ++end;
      if (start == end)
        std::snprintf(buf, sizeof buf, " %d:%02X", start, attr);
      else
        std::snprintf(buf, sizeof buf, " %d-%d:%02X", start, end, attr);
      out += buf;
      start = end + 1;
    }
    out += "\n";
  }
  return out;
}

std::string DumpScreen(const console::Console& console) {
  return DumpText(console) + "--\n" + DumpAttributes(console);
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual) {
  std::string path = std::string(VELDRIX_GOLDEN_DIR) + "/" + name;
  const char* update = std::getenv("VELDRIX_UPDATE_GOLDEN");
  // Just the value "1" rewrites the file; "0" or an empty value still compares.
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "updated " << path;
  }
  // Binary here and in the update branch, so line ends are compared byte for byte.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << "no golden file " << path << " (run with VELDRIX_UPDATE_GOLDEN=1)\nactual:\n"
           << actual;
  }
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << path << "\nexpected:\n"
                                       << expected.str() << "\nactual:\n"
                                       << actual;
}

}  // namespace veldrix::testing
