// The command line in a real terminal (tmux, its own server): a chart shown below the command
// with the prompt back under it and the terminal's settings as they were; and the program
// started by a path from another folder, whose home is its own folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

class CommandLineInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    root_ = fs::temp_directory_path() / ("veldrix-cli-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "sub");
    std::ofstream(root_ / "t.csv") << "Sales,Q1,Q2,Q3\nNorth,12,7,3\nSouth,4,15,8\nEast,10,5,11\n";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Read(const std::string& name) {
    std::ifstream in(root_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path root_;
};

TEST_F(CommandLineInTmux, AChartBelowTheCommandAndThePromptUnderIt) {
  TmuxSession t(root_.string(), "env PS1='$ ' bash --norc --noprofile", 90, 40);
  ASSERT_TRUE(t.WaitFor("$"));
  t.SendText(std::string("stty -g > before; ") + VELDRIX_PROGRAM +
             " chart t.csv --kind column; stty -g > after; echo FIN$((6*7))");
  t.SendKeys("Enter");
  ASSERT_TRUE(t.WaitFor("FIN42")) << t.Capture();
  std::istringstream screen(t.Capture());
  std::vector<std::string> lines;
  for (std::string line; std::getline(screen, line);) lines.push_back(line);
  size_t done = 0;
  while (done < lines.size() && lines[done] != "FIN42") ++done;
  ASSERT_LT(done, lines.size()) << t.Capture();
  ASSERT_GE(done, 25u) << t.Capture();
  // The chart's 25 lines end right above the echo: its frame's bottom, then its top 24 up.
  EXPECT_EQ(lines[done - 1].rfind("█▄▄▄", 0), 0u) << t.Capture();
  EXPECT_EQ(lines[done - 25].rfind("█═══", 0), 0u) << t.Capture();
  EXPECT_NE(t.Capture().find("Legend"), std::string::npos);
  EXPECT_EQ(Read("before"), Read("after")) << "the terminal's settings are as they were";
  EXPECT_FALSE(Read("before").empty());
}

TEST_F(CommandLineInTmux, StartedByAPathItsHomeIsItsOwnFolder) {
  fs::copy_file(VELDRIX_PROGRAM, root_ / "sub" / "veldrix2");
  fs::copy_file(fs::path(VELDRIX_SOURCE_DIR) / "examples" / "QSALES.VEL",
                root_ / "sub" / "QSALES.VEL");
  TmuxSession t(root_.string(), "./sub/veldrix2");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  t.SendKeys("v");
  EXPECT_TRUE(t.WaitFor("QSALES.VEL")) << t.Capture();
}

}  // namespace
}  // namespace veldrix::e2e
