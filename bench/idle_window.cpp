/*
 * Runs a copy of the program in a window on a private X server and works out how often it wakes
 * and how much CPU it uses while left alone. MeasureWindowIdle starts the server, prepares a
 * temporary home folder, forks the program there and waits for its window. Idle then takes the
 * difference of two CostOf snapshots, first at the menu and again after keys have been sent to
 * open a dialog.
 */
#include "idle_window.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "xvfb_display.h"

namespace {

using Clock = std::chrono::steady_clock;

// A child process, killed and reaped when it goes.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    // Covers a failed fork too: kill with -1 would signal every process the user may signal, and
    // with 0 the caller's own group.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

struct Cost {
  long cpu_ticks = 0;
  long switches = 0;
};

// CPU (utime + stime) and context switches over every thread of the process.
Cost CostOf(pid_t pid) {
  Cost cost;
  const std::filesystem::path proc = "/proc/" + std::to_string(pid);
  std::ifstream in(proc / "stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in parentheses may itself hold blanks or a closing parenthesis, so the last
  // one is sought. Field 3 starts two characters on; fields 14 and 15 are utime and stime.
  const size_t close = stat.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 15 && fields >> field; ++index)
      if (index == 14 || index == 15) cost.cpu_ticks += std::atol(field.c_str());
  }
  std::error_code error;
  // stat sums CPU over the whole process, but status counts switches for a single thread, so each
  // task's file is read. The match takes both the voluntary and the nonvoluntary line.
  for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.find("ctxt_switches:") != std::string::npos)
        cost.switches += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  return cost;
}

// Wake-ups a second and CPU % over `seconds` of leaving the program alone.
std::pair<double, double> Idle(pid_t pid, int seconds) {
  const Cost before = CostOf(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Cost after = CostOf(pid);
  // Divides by the measured time, since a sleep may overrun. At 100 ticks a second, 10 ticks in 5
  // s make 2 %.
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  return {static_cast<double>(after.switches - before.switches) / s,
          100.0 * static_cast<double>(after.cpu_ticks - before.cpu_ticks) /
              static_cast<double>(sysconf(_SC_CLK_TCK)) / s};
}

}  // namespace

bool HaveXvfb() {
  return veldrix::e2e::XvfbAvailable();
}

std::optional<WindowIdleFigures> MeasureWindowIdle(const std::string& program, int idle_seconds) {
  // The window tests' server: started on a free display, used once a client gets an answer.
  const veldrix::e2e::XvfbDisplay server;
  if (server.name().empty()) return std::nullopt;
  const std::string& display = server.name();

  char pattern[] = "/tmp/veldrix-bench-window-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return std::nullopt;
  const std::filesystem::path home = pattern;
  std::filesystem::copy_file(program, home / "veldrix2");
  std::ofstream(home / "BENCH.VEL") << "2,2\r\nBench, A, B\r\nR1, 1, 2\r\nR2, 3, 4\r\n";
  std::optional<WindowIdleFigures> result;
  {
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(home.c_str()) != 0) _exit(127);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      for (const char* name : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "VELDRIX_DISPLAY"})
        unsetenv(name);
      execl("./veldrix2", "./veldrix2", "--window", "BENCH.VEL", static_cast<char*>(nullptr));
      // Reached only when execl fails; _exit skips the exit handlers and buffered output inherited
      // from the parent.
      _exit(127);
    }
    // Lives only to the end of the inner block, so the program is killed and reaped before its
    // home folder is removed.
    Child veldrix(pid);
    const std::string window = server.WaitForWindow();
    if (!window.empty()) {
      std::this_thread::sleep_for(std::chrono::seconds(1));  // the first screen is drawn
      WindowIdleFigures figures;
      std::tie(figures.menu_wakeups_per_s, figures.menu_cpu_percent) = Idle(pid, idle_seconds);
      // C, S: the Save Table dialog of the table the program started with.
      server.Keys(window, "c s");
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      figures.blink_wakeups_per_s = Idle(pid, idle_seconds).first;
      result = figures;
    }
  }
  std::filesystem::remove_all(home);
  return result;
}
