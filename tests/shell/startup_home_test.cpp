// The home folder: where the program file was found, the current folder for an installed
// program, VELDRIX_HOME above both; and no home at all for a program file found nowhere.
#include "shell/startup_home.h"

#include <sys/stat.h>

#include "shell_fixture.h"

namespace veldrix::shell {
namespace {

TEST(HomeFolderRule, DecisionTable) {
  // Stands for "not found on PATH" and "VELDRIX_HOME not set" in the input, and for "no home" in
  // the result. It differs from "", which is a valid home: the current folder.
  const std::optional<std::string> none;
  const struct {
    const char* name;
    // In order: found here, the PATH folder that holds the program, whether that folder is
    // writable, and VELDRIX_HOME. The last one counts only once the program was found, as the two
    // final rows show.
    HomeSearch search;
    std::optional<std::string> home;
  } kCases[] = {
      {"found here", {true, none, false, none}, ""},
      {"on PATH, writable", {false, "/home/u/bin", true, none}, "/home/u/bin"},
      {"on PATH, not writable (installed)", {false, "/usr/bin", false, none}, ""},
      {"VELDRIX_HOME over here", {true, none, false, "/data"}, "/data"},
      {"VELDRIX_HOME over PATH", {false, "/home/u/bin", true, "/data"}, "/data"},
      {"VELDRIX_HOME over installed", {false, "/usr/bin", false, "/data"}, "/data"},
      {"found nowhere", {false, none, false, none}, none},
      {"found nowhere, VELDRIX_HOME set", {false, none, false, "/data"}, none},
  };
  for (const auto& c : kCases) EXPECT_EQ(ChooseHomeDirectory(c.search), c.home) << c.name;
}

class InstalledProgram : public testing::ShellTest {
 protected:
  // The program file only in bin/, a folder made read-only, which PATH names.
  void Install() {
    // The fixture put a program file here; left in place, it would be found before PATH matters.
    std::filesystem::remove(folder() / "veldrix2");
    std::filesystem::create_directories(folder() / "bin");
    // Has to be written before the folder loses its write permission.
    std::ofstream(folder() / "bin" / "veldrix2") << "program";
    ::chmod((folder() / "bin").c_str(), 0555);
    machine.system.env["PATH"] = (folder() / "bin").string();
  }
  // Files in a read-only folder cannot be deleted by an ordinary user, so the mode is restored
  // before the fixture is destroyed. Where a test made no bin, the call fails and its result is
  // ignored.
  void TearDown() override { ::chmod((folder() / "bin").c_str(), 0755); }
};

// Root may write whatever the mode bits say, so an answer of false for root has to come from the
// bits, not from a trial write.
TEST_F(InstalledProgram, AReadOnlyFolderIsNotWritableEvenForTheSuperuser) {
  Install();
  EXPECT_FALSE(FolderWritableByUser((folder() / "bin").string()));
  EXPECT_TRUE(FolderWritableByUser(folder().string()));
  EXPECT_TRUE(FolderWritableByUser(""));
}

TEST_F(InstalledProgram, FoundOnlyInAReadOnlyPathFolderTheHomeIsTheCurrentFolder) {
  Install();
  // Q opens the quit question and Esc confirms it, so the program ends by itself and RunKeys gives
  // true.
  EXPECT_TRUE(RunKeys("\"Q\" Esc"));
  EXPECT_EQ(status, kExitQuit);
  EXPECT_EQ(con.startup().HomeDirectory, "");
}

TEST_F(InstalledProgram, VeldrixHomeSetsTheHome) {
  Install();
  // The test never creates this folder: the value is taken over as written.
  machine.system.env["VELDRIX_HOME"] = "/srv/tables";
  EXPECT_TRUE(RunKeys("\"Q\" Esc"));
  EXPECT_EQ(con.startup().HomeDirectory, "/srv/tables");
}

TEST_F(InstalledProgram, FoundNowhereIsRefusedWhateverVeldrixHomeSays) {
  std::filesystem::remove(folder() / "veldrix2");
  machine.system.env["PATH"] = "/nonexistent";
  machine.system.env["VELDRIX_HOME"] = folder().string();
  // True without a single key: the program gives up before it first waits for one.
  EXPECT_TRUE(RunKeys(""));
  EXPECT_EQ(status, kExitProgramFileNotFound);
}

}  // namespace
}  // namespace veldrix::shell
