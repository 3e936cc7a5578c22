// A read error part way through a file, in the real program: the V import refuses the file
// and says it could not be read, and the table in memory stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_home.h"
#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

class ReadError : public TmuxProgramHome {};

TEST_F(ReadError, TheImportRefusesTheFileAndLoadsNothing) {
  // The only table file; cut after the "1" of its last cell's "10", what was read would pass
  // for a whole table.
  for (const auto& entry : fs::directory_iterator(home_))
    if (entry.path().extension() == ".VEL") fs::remove(entry.path());
  const std::string table = "2,1\r\nT, A\r\nR1, 5\r\nR2, 10\r\n";
  std::ofstream(home_ / "CUT.VEL", std::ios::binary) << table;
  // The failing disk (tests/preload/eio_read_shim.c) under the program alone.
  const std::string failing =
      std::string("LD_PRELOAD=") + VELDRIX_EIO_SHIM +
      " VELDRIX_EIO_FILE=CUT.VEL VELDRIX_EIO_AFTER=" + std::to_string(table.rfind("10") + 1) +
      " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0";
  TmuxSession t(home_.string(), KeptOpen("env " + failing + " ./veldrix2", true));
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("v");
  ASSERT_TRUE(t.WaitFor("CUT.VEL")) << t.Capture();
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("The file CUT.VEL could not be read.")) << t.Capture();
  const std::string screen = t.Capture();
  EXPECT_NE(screen.find("Input/output error."), std::string::npos) << screen;
  EXPECT_NE(screen.find("The table in memory is unchanged."), std::string::npos) << screen;
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("L");
  EXPECT_TRUE(t.WaitFor("No Active File - No Data to Look At")) << t.Capture();
  t.SendKeys("Q");
  ASSERT_TRUE(t.WaitFor("[Esc] to confirm.")) << t.Capture();
  t.SendKeys("Escape");
  EXPECT_TRUE(t.WaitFor("status=0")) << t.Capture();
}

}  // namespace
}  // namespace veldrix::e2e
