// Shared by the SYLK and DIF reader tests: fixture files and the table that was active before
// an import, so that a refusal can be seen to leave it alone.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/console.h"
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

}  // namespace veldrix::table::testing_support
