// Shared by the SYLK and DIF reader tests: fixture files and the table that was active before
// an import, so that a refusal can be seen to leave it alone.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/console.h"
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
  TableState state;
  state.ReplaceTable(1, 1);
  state.ActiveTable.Cell(0, 0) = "Old";
  state.ActiveTable.Cell(1, 1) = "5";
  state.TableActive = console::kTrue;
  state.TableExchanged = console::kTrue;
  state.ActiveFileName = file_name;
  return state;
}

}  // namespace veldrix::table::testing_support
