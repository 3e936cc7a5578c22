// Starts the real program in a pseudo-terminal, as a user would in a terminal window, and
// measures what a user notices while nothing is being computed:
//
//   - the time from start to the first complete Main Menu (its title and its prompt line with
//     the choice letter, read back from a libvterm screen fed with the program's output);
//   - the CPU the program uses over 5 idle seconds at that menu (utime + stime from
//     /proc/<pid>/stat), and the bytes it writes meanwhile;
//   - the latency of one Down key (until the prompt's choice letter changes from V to S) and
//     the bytes written for it.
//
// Each run uses a fresh temporary home folder holding a copy of the program, since the program
// looks for its own file there. The figures are medians over the runs.
//
//   idle_pty [--program PATH] [--runs N] [--idle-seconds S] [--columns C --rows R]
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A libvterm screen fed with everything the program writes; answers the program's terminal
// queries the way a terminal would.
class Screen {
 public:
  Screen(int rows, int columns, int master_fd) : rows_(rows), columns_(columns), fd_(master_fd) {
    vt_ = vterm_new(rows, columns);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &Screen::Reply, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
  }
  ~Screen() { vterm_free(vt_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  void Feed(const char* bytes, size_t length) { vterm_input_write(vt_, bytes, length); }

  // One row as UTF-8.
  std::string Row(int row) const {
    std::string text;
    for (int column = 0; column < columns_; ++column) {
      VTermScreenCell cell;
      VTermPos pos{row, column};
      if (!vterm_screen_get_cell(screen_, pos, &cell)) continue;
      uint32_t ch = cell.chars[0] == 0 ? ' ' : cell.chars[0];
      AppendUtf8(text, ch);
    }
    return text;
  }

  bool Contains(const std::string& needle) const {
    for (int row = 0; row < rows_; ++row)
      if (Row(row).find(needle) != std::string::npos) return true;
    return false;
  }

  // The letter after the prompt line's arrow (the highlighted item's hot key), or 0.
  char ChoiceLetter() const {
    static const std::string arrow = "\u2550\u25BA  ";  // double line, right-pointing triangle
    for (int row = 0; row < rows_; ++row) {
      std::string text = Row(row);
      size_t at = text.find(arrow);
      if (at != std::string::npos && at + arrow.size() < text.size())
        return text[at + arrow.size()];
    }
    return 0;
  }

 private:
  static void AppendUtf8(std::string& out, uint32_t ch) {
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
      out += static_cast<char>(0xE0 | (ch >> 12));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (ch >> 18));
      out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  static void Reply(const char* bytes, size_t length, void* user) {
    auto* self = static_cast<Screen*>(user);
    while (length > 0) {
      ssize_t n = write(self->fd_, bytes, length);
      if (n <= 0) return;
      bytes += n;
      length -= static_cast<size_t>(n);
    }
  }

  int rows_;
  int columns_;
  int fd_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
};

// The program's CPU time so far, in clock ticks (utime + stime of /proc/<pid>/stat).
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) utime = std::atol(field.c_str());
    if (index == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

struct RunFigures {
  double first_menu_ms = -1;
  double idle_cpu_percent = -1;
  long idle_bytes = -1;
  double down_latency_ms = -1;
  long down_bytes = -1;
  bool quit_cleanly = false;
};

class ProgramUnderTest {
 public:
  ProgramUnderTest(const std::string& program, int rows, int columns)
      : rows_(rows), columns_(columns) {
    char pattern[] = "/tmp/veldrix-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    home_ = pattern;
    std::filesystem::copy_file(program, home_ / "veldrix2");
    std::filesystem::permissions(home_ / "veldrix2", std::filesystem::perms::owner_all);
  }
  ~ProgramUnderTest() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  bool Start() {
    if (home_.empty()) return false;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(columns_);
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (chdir(home_.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      unsetenv("TMUX");
      unsetenv("STY");
      execl("./veldrix2", "veldrix2", static_cast<char*>(nullptr));
      _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    screen_ = std::make_unique<Screen>(rows_, columns_, master_);
    return true;
  }

  // Reads output for up to timeout_ms, until done() holds; false on timeout or exit.
  bool ReadUntil(const std::function<bool()>& done, int timeout_ms) {
    auto start = Clock::now();
    while (!done()) {
      int left = timeout_ms - static_cast<int>(MsSince(start));
      if (left <= 0) return false;
      if (ReadOnce(left) < 0) return false;
    }
    return true;
  }

  // Reads whatever comes during duration_ms.
  void ReadFor(int duration_ms) {
    auto start = Clock::now();
    for (;;) {
      int left = duration_ms - static_cast<int>(MsSince(start));
      if (left <= 0 || ReadOnce(left) < 0) return;
    }
  }

  // Reads until nothing has come for quiet_ms (or timeout_ms in all).
  void ReadUntilQuiet(int quiet_ms, int timeout_ms) {
    auto start = Clock::now();
    while (MsSince(start) < timeout_ms) {
      if (ReadOnce(quiet_ms) <= 0) return;
    }
  }

  void Send(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) < 0) return;
  }

  bool WaitForExit(int timeout_ms) {
    auto start = Clock::now();
    while (MsSince(start) < timeout_ms) {
      ReadOnce(20);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
    }
    return false;
  }

  Screen& screen() { return *screen_; }
  pid_t pid() const { return pid_; }
  Clock::time_point started() const { return started_; }
  long bytes_read() const { return bytes_read_; }

 private:
  // One poll and read; the bytes read, 0 on timeout, -1 when the program is gone.
  int ReadOnce(int timeout_ms) {
    pollfd fd{master_, POLLIN, 0};
    int ready = poll(&fd, 1, timeout_ms);
    if (ready <= 0) return 0;
    char buffer[65536];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return (n < 0 && errno == EAGAIN) ? 0 : -1;
    bytes_read_ += n;
    screen_->Feed(buffer, static_cast<size_t>(n));
    return static_cast<int>(n);
  }

  int rows_;
  int columns_;
  std::filesystem::path home_;
  pid_t pid_ = -1;
  int master_ = -1;
  Clock::time_point started_;
  std::unique_ptr<Screen> screen_;
  long bytes_read_ = 0;
};

RunFigures MeasureOnce(const std::string& program, int rows, int columns, int idle_seconds) {
  RunFigures figures;
  ProgramUnderTest run(program, rows, columns);
  if (!run.Start()) {
    std::fprintf(stderr, "idle_pty: could not start %s\n", program.c_str());
    return figures;
  }
  Screen& screen = run.screen();
  // The menu is complete when its title is there and the prompt line ends in the choice letter.
  auto menu_complete = [&] {
    return screen.Contains("Main Menu") && screen.Contains("V  S  D  M  L  E  C  Q") &&
           screen.ChoiceLetter() == 'V';
  };
  if (!run.ReadUntil(menu_complete, 10000)) {
    std::fprintf(stderr, "idle_pty: no Main Menu within 10 s\n");
    return figures;
  }
  figures.first_menu_ms = MsSince(run.started());
  run.ReadUntilQuiet(200, 2000);  // let the first screen finish

  long cpu_before = CpuTicks(run.pid());
  long bytes_before = run.bytes_read();
  auto idle_start = Clock::now();
  run.ReadFor(idle_seconds * 1000);
  double idle_s = MsSince(idle_start) / 1000.0;
  long cpu_after = CpuTicks(run.pid());
  figures.idle_bytes = run.bytes_read() - bytes_before;
  if (cpu_before >= 0 && cpu_after >= 0)
    figures.idle_cpu_percent = 100.0 * static_cast<double>(cpu_after - cpu_before) /
                               static_cast<double>(sysconf(_SC_CLK_TCK)) / idle_s;

  bytes_before = run.bytes_read();
  auto key_sent = Clock::now();
  run.Send("\x1b[B");
  if (run.ReadUntil([&] { return screen.ChoiceLetter() == 'S'; }, 5000)) {
    figures.down_latency_ms = MsSince(key_sent);
    run.ReadUntilQuiet(200, 2000);
    figures.down_bytes = run.bytes_read() - bytes_before;
  }

  run.Send("q");
  run.ReadUntil([&] { return screen.Contains("[Esc] to confirm."); }, 5000);
  run.Send("\x1b");
  figures.quit_cleanly = run.WaitForExit(5000);
  return figures;
}

double Median(std::vector<double> values) {
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }),
               values.end());
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VELDRIX_PROGRAM;
  int runs = 5, idle_seconds = 5, columns = 80, rows = 25;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--program")
      program = argv[i + 1];
    else if (option == "--runs")
      runs = std::max(1, std::atoi(argv[i + 1]));
    else if (option == "--idle-seconds")
      idle_seconds = std::max(1, std::atoi(argv[i + 1]));
    else if (option == "--columns")
      columns = std::max(80, std::atoi(argv[i + 1]));
    else if (option == "--rows")
      rows = std::max(25, std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr, "idle_pty: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  std::vector<double> first_menu, idle_cpu, idle_bytes, down_latency, down_bytes;
  int clean_quits = 0;
  for (int run = 1; run <= runs; ++run) {
    RunFigures f = MeasureOnce(program, rows, columns, idle_seconds);
    std::printf(
        "run %d: first menu %.1f ms, idle CPU %.2f %%, idle bytes %ld, Down %.1f ms / %ld "
        "bytes, quit %s\n",
        run, f.first_menu_ms, f.idle_cpu_percent, f.idle_bytes, f.down_latency_ms, f.down_bytes,
        f.quit_cleanly ? "clean" : "NOT CLEAN");
    std::fflush(stdout);
    first_menu.push_back(f.first_menu_ms);
    idle_cpu.push_back(f.idle_cpu_percent);
    idle_bytes.push_back(static_cast<double>(f.idle_bytes));
    down_latency.push_back(f.down_latency_ms);
    down_bytes.push_back(static_cast<double>(f.down_bytes));
    clean_quits += f.quit_cleanly ? 1 : 0;
  }
  const double cpu = Median(idle_cpu);
  std::printf("\nmedian of %d runs (%dx%d, TERM=xterm-256color):\n", runs, columns, rows);
  std::printf("  time to the first complete Main Menu  %8.1f ms\n", Median(first_menu));
  std::printf("  CPU while idle for %d s              %8.2f %% of one core\n", idle_seconds, cpu);
  std::printf("  bytes written while idle             %8.0f\n", Median(idle_bytes));
  std::printf("  Down key: latency                    %8.1f ms\n", Median(down_latency));
  std::printf("  Down key: bytes written              %8.0f\n", Median(down_bytes));
  std::printf("  clean quits                          %8d of %d\n", clean_quits, runs);
  bool ok = cpu >= 0 && cpu < 1.0 && clean_quits == runs;
  if (!ok) std::printf("FAILED: idle CPU must stay under 1 %% and every run must quit cleanly\n");
  return ok ? 0 : 1;
}
