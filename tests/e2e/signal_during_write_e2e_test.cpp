// A fatal signal in the middle of a write leaves no temporary file behind, in every mode of the
// program: the command line (chart -o, convert), the terminal and the window. The write is
// held inside its flush by a preloaded shim (pause_in_fsync_shim.cpp), which says when it is
// there; the signal comes then.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "program_home.h"
#include "program_process.h"
#include "tmux_session.h"
#include "xvfb_display.h"

namespace veldrix::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kSignals[] = {SIGTERM, SIGHUP};

class SignalDuringAWrite : public ProgramHome {
 protected:
  // The shim and where it says that the write is held.
  std::vector<std::pair<std::string, std::string>> Preload() const {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The shim comes before the sanitizer's runtime in the sanitizer build.
    const std::string asan_options =
        std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
    return {{"LD_PRELOAD", VELDRIX_PAUSE_SHIM},
            {"VELDRIX_TEST_PAUSED_PID", paused_.string()},
            {"ASAN_OPTIONS", asan_options}};
  }
  // The pid of the program once its write is held; -1 when it never got there.
  pid_t WaitUntilHeld(std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      std::ifstream in(paused_);
      pid_t pid = -1;
      if (in >> pid) {
        in.close();
        fs::remove(paused_);
        return pid;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".veldrix-save-")) names.push_back(name);
    }
    return names;
  }
  // After a row: what it left is reported, then removed, so that the next row starts clean.
  void ExpectNoTemporaryFile() {
    const std::vector<std::string> left = TemporaryFiles();
    EXPECT_EQ(left, std::vector<std::string>{}) << "a temporary file was left behind";
    for (const std::string& name : left) fs::remove(home_ / name);
  }
  // The write is held: its temporary file is there (the seam works), then the signal.
  void SignalTheHeldWrite(pid_t pid, int sig) {
    ASSERT_GT(pid, 0) << "the write was never reached";
    EXPECT_EQ(TemporaryFiles().size(), 1u);
    kill(pid, sig);
  }

  fs::path paused_ = fs::temp_directory_path() / ("veldrix-paused-" + std::to_string(getpid()));
};

std::string Ended(int sig) {
  return "exit " + std::to_string(128 + sig);
}

TEST_F(SignalDuringAWrite, CommandLine) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* output;
  } commands[] = {
      {"chart -o", {"chart", "PROFIT.VEL", "--kind", "bar", "-o", "OUT.png"}, "OUT.png"},
      {"convert", {"convert", "BUDGET.SLK", "OUT.VEL"}, "OUT.VEL"},
  };
  for (const auto& command : commands) {
    for (int sig : kSignals) {
      SCOPED_TRACE(std::string(command.name) + ", " + strsignal(sig));
      ProcessSetup setup{home_, {(home_ / "veldrix2").string()}, Preload(), {}};
      for (const std::string& word : command.arguments) setup.argv.push_back(word);
      ProgramProcess program(setup);
      SignalTheHeldWrite(WaitUntilHeld(), sig);
      EXPECT_EQ(program.WaitForEnd(), Ended(sig)) << program.Errors();
      ExpectNoTemporaryFile();
      EXPECT_FALSE(fs::exists(home_ / command.output));
    }
  }
}

TEST_F(SignalDuringAWrite, Terminal) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  for (int sig : kSignals) {
    SCOPED_TRACE(strsignal(sig));
    std::string preload;
    for (const auto& [name, value] : Preload()) preload += name + "=" + value + " ";
    TmuxSession t(home_.string(), KeptOpen("env " + preload + "./veldrix2 PROFIT.VEL", true));
    ASSERT_TRUE(t.WaitFor("Main Menu")) << t.Capture();
    t.Press("c");
    ASSERT_TRUE(t.WaitFor("Graph Options Menu")) << t.Capture();
    t.Press("s");
    ASSERT_TRUE(t.WaitFor("Save file =>")) << t.Capture();
    t.Press("C-End");
    t.Type("SAVED");
    t.SendKeys("Enter");
    SignalTheHeldWrite(WaitUntilHeld(), sig);
    EXPECT_TRUE(t.WaitFor("status=" + std::to_string(128 + sig))) << t.Capture();
    ExpectNoTemporaryFile();
    EXPECT_FALSE(fs::exists(home_ / "SAVED.VEL"));
  }
}

TEST_F(SignalDuringAWrite, Window) {
  if (!XvfbAvailable()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XvfbDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  for (int sig : kSignals) {
    SCOPED_TRACE(strsignal(sig));
    ProcessSetup setup{home_,
                       {(home_ / "veldrix2").string(), "--window", "PROFIT.VEL"},
                       Preload(),
                       {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VELDRIX_DISPLAY"}};
    setup.setenv.emplace_back("DISPLAY", display.name());
    setup.setenv.emplace_back("SDL_AUDIODRIVER", "dummy");
    ProgramProcess program(setup);
    const std::string window = display.WaitForWindow();
    ASSERT_FALSE(window.empty()) << program.Errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Graph Options Menu, Save Table, a new name, Enter.
    display.Keys(window, "c s ctrl+End S A V E D Return");
    SignalTheHeldWrite(WaitUntilHeld(), sig);
    EXPECT_EQ(program.WaitForEnd(), Ended(sig)) << program.Errors();
    ExpectNoTemporaryFile();
    EXPECT_FALSE(fs::exists(home_ / "SAVED.VEL"));
  }
}

}  // namespace
}  // namespace veldrix::e2e
