#include "idle_window.h"

#include <fcntl.h>
#include <poll.h>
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

namespace {

using Clock = std::chrono::steady_clock;

// A child process, killed and reaped when it goes.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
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

// Starts Xvfb on a free display; its number, or -1.
int StartXvfb(pid_t& pid) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
           "1024x768x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  pollfd entry{ready[0], POLLIN, 0};
  while (pid > 0 && poll(&entry, 1, 10000) > 0) {
    char c = 0;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  return number.empty() ? -1 : std::atoi(number.c_str());
}

std::string Xdotool(const std::string& display, const std::string& arguments) {
  std::string output;
  const std::string command = "env DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output.substr(0, output.find('\n'));
}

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
  const size_t close = stat.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 15 && fields >> field; ++index)
      if (index == 14 || index == 15) cost.cpu_ticks += std::atol(field.c_str());
  }
  std::error_code error;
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
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  return {static_cast<double>(after.switches - before.switches) / s,
          100.0 * static_cast<double>(after.cpu_ticks - before.cpu_ticks) /
              static_cast<double>(sysconf(_SC_CLK_TCK)) / s};
}

}  // namespace

bool HaveXvfb() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

std::optional<WindowIdleFigures> MeasureWindowIdle(const std::string& program, int idle_seconds) {
  pid_t server_pid = -1;
  const int number = StartXvfb(server_pid);
  Child server(server_pid);
  if (number < 0) return std::nullopt;
  const std::string display = ":" + std::to_string(number);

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
      _exit(127);
    }
    Child veldrix(pid);
    const bool have_xdotool = std::system("command -v xdotool >/dev/null 2>&1") == 0;
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      window = have_xdotool ? Xdotool(display, "search --onlyvisible --name '^Veldrix2$'") : "-";
    }
    if (!window.empty()) {
      std::this_thread::sleep_for(std::chrono::seconds(1));  // the first screen is drawn
      WindowIdleFigures figures;
      std::tie(figures.menu_wakeups_per_s, figures.menu_cpu_percent) = Idle(pid, idle_seconds);
      if (have_xdotool) {
        // C, S: the Save Table dialog of the table the program started with.
        Xdotool(display, "windowfocus --sync " + window);
        for (const char* key : {"c", "s"}) {
          Xdotool(display, std::string("key ") + key);
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        figures.blink_wakeups_per_s = Idle(pid, idle_seconds).first;
      }
      result = figures;
    }
  }
  std::filesystem::remove_all(home);
  return result;
}
