// The program installed with cmake --install into a prefix whose bin/ the user cannot write
// to, started through PATH from a folder of tables with a CSV file named on the command line:
// V lists that folder's tables, S saves there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tmux_session.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

class InstalledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    root_ = fs::temp_directory_path() / ("veldrix-installed-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tables");
    const std::string install = std::string(VELDRIX_CMAKE) + " --install " + VELDRIX_BINARY_DIR +
                                " --prefix " + (root_ / "prefix").string() + " > " +
                                (root_ / "install.log").string() + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << Read(root_ / "install.log");
    ::chmod((root_ / "prefix" / "bin").c_str(), 0555);
    fs::copy_file(fs::path(VELDRIX_SOURCE_DIR) / "examples" / "QSALES.VEL",
                  root_ / "tables" / "QSALES.VEL");
    std::ofstream(root_ / "tables" / "fruit.csv")
        << "Fruit Sales,Q1,Q2\r\nApples,10,20\r\nP\xC3\xAA"
           "ches,30,40\r\n";
  }
  void TearDown() override {
    ::chmod((root_ / "prefix" / "bin").c_str(), 0755);
    fs::remove_all(root_);
  }

  static std::string Read(const fs::path& path) {
    for (int i = 0; i < 100 && (!fs::exists(path) || fs::file_size(path) == 0); ++i)
      usleep(50 * 1000);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root_;
};

TEST_F(InstalledProgram, InstalledFilesAndVersion) {
  const fs::path prefix = root_ / "prefix";
  for (const char* file :
       {"bin/veldrix2", "bin/veldrix2-snapshot2png", "share/man/man1/veldrix2.1.gz",
        "share/man/man1/veldrix2-snapshot2png.1.gz", "share/doc/veldrix2/examples/PROFIT.VEL"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  const std::string unpack = "gzip -dc " + (prefix / "share/man/man1/veldrix2.1.gz").string() +
                             " > " + (root_ / "veldrix2.1").string();
  ASSERT_EQ(std::system(unpack.c_str()), 0);
  EXPECT_NE(Read(root_ / "veldrix2.1").find(".TH \"veldrix2\" \"1\""), std::string::npos);
  const std::string version = "cd / && PATH=" + (prefix / "bin").string() +
                              ":/usr/bin:/bin veldrix2 --version > " +
                              (root_ / "version.txt").string();
  ASSERT_EQ(std::system(version.c_str()), 0);
  EXPECT_EQ(Read(root_ / "version.txt").rfind("veldrix2 ", 0), 0u);
}

TEST_F(InstalledProgram, StartedThroughPathItsHomeIsTheCurrentFolder) {
  const std::string path = (root_ / "prefix" / "bin").string() + ":/usr/bin:/bin";
  TmuxSession t((root_ / "tables").string(),
                KeptOpen("PATH=" + path + " veldrix2 fruit.csv", true));
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  auto key = [&](const std::string& k) { EXPECT_TRUE(t.Press(k)) << k << "\n" << t.Capture(); };
  // The CSV file is the active table, its text in the screen's own characters.
  key("l");
  ASSERT_TRUE(t.WaitFor("File:  fruit.csv")) << t.Capture();
  EXPECT_TRUE(t.WaitFor("P\u00EAches")) << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();

  // S saves into the folder the program was started in.
  key("c");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  key("s");
  ASSERT_TRUE(t.WaitFor("Save file => fruit.VEL")) << t.Capture();
  key("Enter");
  ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
  EXPECT_EQ(Read(root_ / "tables" / "FRUIT.VEL"),
            "2,2\r\nFruit Sales, Q1, Q2\r\nApples, 10, 20\r\nP\x88"
            "ches, 30, 40\r\n");

  // V lists the tables there: the one that was there and the one just saved.
  key("r");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  key("v");
  ASSERT_TRUE(t.WaitFor("FRUIT.VEL")) << t.Capture();
  EXPECT_NE(t.Capture().find("QSALES.VEL"), std::string::npos) << t.Capture();
  key("Escape");
  ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
  key("q");
  key("Escape");
  EXPECT_TRUE(t.WaitFor("status=0")) << t.Capture();
}

}  // namespace
}  // namespace veldrix::e2e
