// The clock's ticks, the external commands and the program's own name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/host/process_system.h"
#include "platform/host/setting_switch.h"
#include "platform/host/shell_commands.h"
#include "platform/host/steady_clock.h"

namespace veldrix::platform::host {
namespace {

namespace fs = std::filesystem;

TEST(SteadyClock, TicksOfTheDay) {
  EXPECT_EQ(TicksAtMsOfDay(0), 0u);
  EXPECT_EQ(TicksAtMsOfDay(1000), 18u);
  EXPECT_EQ(TicksAtMsOfDay(3600 * 1000), 65543u);
  // The last moment of the day stays below the wrap.
  EXPECT_LT(TicksAtMsOfDay(86400 * 1000 - 1), kTicksPerDay);
}

TEST(SteadyClock, SleepReallySleeps) {
  SteadyClock clock;
  auto start = std::chrono::steady_clock::now();
  clock.Sleep(60);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(60));
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
}

TEST(ShellCommands, WordsWithoutTheRedirection) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(CommandWords("CGA > NUL"), Words{"CGA"});
  EXPECT_EQ(CommandWords("SIMCGA >NUL"), Words{"SIMCGA"});
  EXPECT_EQ(CommandWords("  RMVCGA   >  nul "), Words{"RMVCGA"});
  EXPECT_EQ(CommandWords("> NUL"), Words{});
  EXPECT_EQ(CommandWords(""), Words{});
  // Shell syntax is just text.
  EXPECT_EQ(CommandWords("MONO; rm -rf $HOME > NUL"), (Words{"MONO;", "rm", "-rf", "$HOME"}));
}

class ShellCommandsRun : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("veldrix-commands-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ShellCommandsRun, RunsTheProgramWithoutAShell) {
  ShellCommands commands;
  fs::path made = folder_ / "made";
  commands.Run("touch " + made.string() + " > NUL");
  EXPECT_TRUE(fs::exists(made));
  // Nothing was created for the redirection's words.
  EXPECT_FALSE(fs::exists(folder_ / "NUL"));
  EXPECT_FALSE(fs::exists(fs::path(">")));

  // A shell would run the second command; here ";" is only an argument to echo.
  fs::path not_made = folder_ / "not-made";
  commands.Run("echo x ; touch " + not_made.string() + " > NUL");
  EXPECT_FALSE(fs::exists(not_made));

  // A program that does not exist is passed over.
  commands.Run("NO-SUCH-PROGRAM-VELDRIX > NUL");
}

TEST(ProcessSystem, ProgramFileNameAndEnvironment) {
  ProcessSystem system("/somewhere/else/fallback-name");
  EXPECT_EQ(system.ProgramFileName(), "host_tests");
  setenv("VELDRIX_TEST_SETTING", "value", 1);
  EXPECT_EQ(system.GetEnv("VELDRIX_TEST_SETTING"), "value");
  EXPECT_EQ(system.GetEnv("VELDRIX_TEST_NOT_SET_ANYWHERE"), std::nullopt);
  EXPECT_EQ(BaseName("/usr/bin/veldrix2"), "veldrix2");
  EXPECT_EQ(BaseName("veldrix2"), "veldrix2");
  EXPECT_EQ(BaseName("./bin/veldrix2/"), "veldrix2");
}

TEST(ProcessSystem, TheProgramsFolderWhenStartedByAPath) {
  // Started by a path, the folder is the one the kernel names, whatever the path said.
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(ProcessSystem("../anywhere/host_tests").ProgramFolder(), folder);
  EXPECT_EQ(ProcessSystem("./host_tests").ProgramFolder(), folder);
  // Found on PATH by the shell: the self check searches PATH itself.
  EXPECT_EQ(ProcessSystem("host_tests").ProgramFolder(), std::nullopt);
}

TEST(Settings, OffValues) {
  EXPECT_TRUE(SettingIsOff(std::string("off")));
  EXPECT_TRUE(SettingIsOff(std::string("OFF")));
  EXPECT_TRUE(SettingIsOff(std::string("0")));
  EXPECT_FALSE(SettingIsOff(std::string("on")));
  EXPECT_FALSE(SettingIsOff(std::nullopt));
}

}  // namespace
}  // namespace veldrix::platform::host
