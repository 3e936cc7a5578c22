// Shared by the reader tests (SYLK, DIF, spreadsheets, bounds, truncated files): the files of
// tests/fixtures/, the table that was active before an import (so that a refusal can be seen to
// leave it alone), and the reason shown under a refusal.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/console.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"
#include "support/table_builder.h"
#include "table/active_table.h"

namespace veldrix::table::testing_support {

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELDRIX_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline TableState PreviousTable(const std::string& file_name) {
  TableState state = testing::TableBuilder(1, 1).Title("Old").Set(1, 1, "5").Active();
  state.TableExchanged = true;
  state.ActiveFileName = file_name;
  return state;
}

// The reason under the refusal: rows 23 to 25, each trimmed, joined by blanks.
inline std::string ReasonShown(testing::HeadlessConsole& hc) {
  std::string text;
  for (int row = 23; row <= 25; ++row) {
    std::string line = testing::RowText(hc.console, row);
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

}  // namespace veldrix::table::testing_support
