// The terminal is put back on every way out: the program runs in a child process on a
// pseudo-terminal, is ended in each way, and the terminal's modes and the bytes it received
// are checked.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "charts/chart_font.h"
#include "platform/files/atomic_file.h"
#include "platform/terminal/terminal_platform.h"

namespace veldrix::platform::terminal {
namespace {

// Runs the program in a forked child on a pseudo-terminal, once for each row of a table, while the
// parent holds the master end. The two sides keep in step only through the bytes on the pty: the
// parent acts once it has seen the alternate screen entered and then the first text drawn. All
// output gathers in one string, and the offset where the alternate screen began anchors the later
// searches. The exit status, terminal modes and save folder are checked after the child has been
// reaped.
constexpr const char kEnterAlternate[] = "\x1b[?1049h";
constexpr const char kLeaveAlternate[] = "\x1b[?1049l";

// Reads from the pty until `wanted` has been seen after `from`, or the time runs out.
bool ReadUntil(int master, std::string& seen, const std::string& wanted, size_t from,
               int timeout_ms) {
  // One deadline covers the whole wait, so output trickling in without the wanted text cannot
  // extend it.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (seen.find(wanted, from) == std::string::npos) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    end - std::chrono::steady_clock::now())
                                    .count());
    if (left <= 0) return false;
    pollfd entry{master, POLLIN, 0};
    if (poll(&entry, 1, left) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master, buffer, sizeof buffer);
    // On Linux, reading the master fails with EIO once the child's side is closed and drained, so
    // this is also how the end of output shows.
    if (n <= 0) return seen.find(wanted, from) != std::string::npos;
    seen.append(buffer, static_cast<size_t>(n));
  }
  return true;
}

// exit_code is compared only when dies_of_signal is false. The handled signals use 128 plus the
// signal number, e.g. SIGINT is 2, giving 130.
struct WayOut {
  const char* name;
  int signal;  // 0: the ordinary Shutdown
  bool dies_of_signal;
  int exit_code;
};

TEST(TerminalRestore, EveryWayOut) {
  const WayOut ways[] = {
      {"Shutdown", 0, false, 7},         {"SIGINT", SIGINT, false, 130},
      {"SIGTERM", SIGTERM, false, 143},  {"SIGHUP", SIGHUP, false, 129},
      {"SIGSEGV", SIGSEGV, true, 0},     {"SIGABRT", SIGABRT, true, 0},
      {"SIGBUS", SIGBUS, true, 0},       {"SIGFPE", SIGFPE, true, 0},
      {"SIGQUIT", SIGQUIT, true, 0},     {"SIGUSR1", SIGUSR1, true, 0},
      {"SIGUSR2", SIGUSR2, true, 0},     {"SIGALRM", SIGALRM, true, 0},
      {"SIGPIPE", SIGPIPE, true, 0},     {"SIGILL", SIGILL, true, 0},
      {"SIGTRAP", SIGTRAP, true, 0},     {"SIGSYS", SIGSYS, true, 0},
      {"SIGXCPU", SIGXCPU, true, 0},     {"SIGXFSZ", SIGXFSZ, true, 0},
      {"SIGVTALRM", SIGVTALRM, true, 0}, {"SIGPROF", SIGPROF, true, 0},
      {"SIGPOLL", SIGPOLL, true, 0},     {"SIGPWR", SIGPWR, true, 0},
      {"SIGRTMIN", SIGRTMIN, true, 0},   {"SIGRTMAX", SIGRTMAX, true, 0},
  };
  // A save in progress when the signal comes: its temporary file must go with the program.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veldrix-restore-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    winsize size{25, 80, 0, 0};
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    // The child leaves only through _exit or a signal, so it never returns into the test runner it
    // was forked from.
    if (pid == 0) {
      // The child: the program, with the pty as its controlling terminal.
      rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      setenv("TERM", "xterm-256color", 1);
      TerminalPlatform terminal("terminal_tests", charts::ChartFont());
      if (!terminal.Open()) _exit(90);
      std::array<uint8_t, kTextPageBytes> page{};
      page[0] = 'V';
      page[1] = 0x1E;
      AtomicFile save;
      // The save begins before anything is drawn, so once the parent sees the "V" the temporary
      // file already exists.
      if (!save.Begin((folder / "SAVED.VEL").string())) _exit(91);
      if (!save.Write(std::string_view("1,1\r\n"))) _exit(92);
      terminal.platform().text.Present(page, Cursor{1, 1, true, 0, 7}, 0);
      if (way.signal == 0) {
        // Keeps the terminal raw long enough for the parent to read its modes after seeing the
        // "V".
        terminal.platform().clock.Sleep(100);
        terminal.Shutdown();
        // _exit runs no destructors, so the save is discarded by hand.
        save.Discard();
        _exit(7);
      }
      // pause returns after a handled signal, so the loop keeps the child from running on.
      for (;;) pause();
    }
    std::string seen;
    ASSERT_TRUE(ReadUntil(master, seen, kEnterAlternate, 0, 5000)) << seen;
    size_t entered = seen.find(kEnterAlternate);
    // Wait for the first screen before ending it.
    ASSERT_TRUE(ReadUntil(master, seen, "V", entered, 5000));
    termios raw_modes{};
    ASSERT_EQ(tcgetattr(master, &raw_modes), 0);
    EXPECT_EQ(raw_modes.c_lflag & ICANON, 0u) << "the program runs with the terminal raw";
    if (way.signal != 0) kill(pid, way.signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(ReadUntil(master, seen, kLeaveAlternate, entered, 2000))
        << "the alternate screen was not left";
    if (way.dies_of_signal) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), way.signal);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), way.exit_code);
    }
    // The open master keeps the pty alive after the child's death, so its final modes can still be
    // read.
    termios modes{};
    ASSERT_EQ(tcgetattr(master, &modes), 0);
    EXPECT_NE(modes.c_lflag & ICANON, 0u) << "line editing not restored";
    EXPECT_NE(modes.c_lflag & ECHO, 0u) << "echo not restored";
    EXPECT_NE(modes.c_lflag & ISIG, 0u) << "signal keys not restored";
    // The folder is shared by all rows, so a file left by one signal also fails the rows after it.
    if (way.signal != 0) {
      EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a temporary file was left behind";
    }
    close(master);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace veldrix::platform::terminal
