// Starts the real program in a pseudo-terminal, as a user would in a terminal window, side by
// side in the same run with `dialog --menu` (a plain ncurses menu of the same eight items),
// and measures what a user notices:
//
//   - the time from start to the first complete screen (the Main Menu with its prompt line and
//     choice letter; dialog's menu with its buttons), read back from a libvterm screen fed with
//     the output (libvterm answers the program's terminal queries as a terminal would);
//   - over some idle seconds at that menu: wake-ups a second (context switches, from
//     /proc/<pid>/status), CPU and bytes written;
//   - the peak resident memory (VmHWM) while at the menu;
//   - one Down key: the time to the last byte of the redraw, and its bytes;
//   - the program's column chart of a 12 x 12 table in sixel, kitty and symbols (with and
//     without colours): the time from the key to the chart's last byte, and its bytes; with
//     --baseline, the same symbols chart of another build of the program (the one before a
//     change) in the same runs, so that the two renditions are compared side by side;
//   - with Xvfb installed, the program in its window (idle_window.h): wake-ups and CPU at the
//     Main Menu, and wake-ups while a cursor blinks, beside the terminal's figures.
//
// Each run uses a fresh temporary home folder holding a copy of the program, since the program
// looks for its own file there. The figures are medians over the runs.
//
//   - the file list of a folder of 10,000 tables beside `dialog --fselect` showing that folder
//     (from the start, V typed at the Main Menu, to the list); this and the first screen and peak
//     memory beside dialog are also given as the medians of the pairs' ratios (the two sides run
//     in turn), with their range.
//
//   idle_pty [--program PATH] [--baseline PATH] [--runs N] [--idle-seconds S]
//            [--columns C --rows R] [--side-by-side-only]
//
// --side-by-side-only measures only the figures beside dialog.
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

#include "idle_window.h"
#include "proc_status.h"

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

// Context switches so far (voluntary and not): each is a wake-up or a preemption.
long ContextSwitches(pid_t pid) {
  return veldrix::e2e::ContextSwitchesIn("/proc/" + std::to_string(pid) + "/status");
}

// The peak resident set so far, in KiB (VmHWM).
long PeakRssKib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("VmHWM:")) return std::atol(line.substr(6).c_str());
  }
  return -1;
}

struct RunFigures {
  double first_screen_ms = -1;
  double idle_wakeups_per_s = -1;
  double idle_cpu_percent = -1;
  long idle_bytes = -1;
  long peak_rss_kib = -1;
  double down_ms = -1;
  long down_bytes = -1;
  bool quit_cleanly = false;
};

// What is started: a command line and the environment it gets beside TERM.
struct Subject {
  std::vector<std::string> argv;
  std::vector<std::pair<std::string, std::string>> env;
};

class ProgramUnderTest {
 public:
  // Runs in shared_home, a folder made beforehand that holds a copy of the program, which is
  // kept afterwards.
  ProgramUnderTest(const std::filesystem::path& shared_home, int rows, int columns)
      : rows_(rows), columns_(columns), home_(shared_home), owns_home_(false) {}
  ProgramUnderTest(const std::string& program, int rows, int columns)
      : rows_(rows), columns_(columns) {
    char pattern[] = "/tmp/veldrix-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    home_ = pattern;
    std::filesystem::copy_file(program, home_ / "veldrix2");
    std::filesystem::permissions(home_ / "veldrix2", std::filesystem::perms::owner_all);
  }
  const std::filesystem::path& home() const { return home_; }
  ~ProgramUnderTest() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (owns_home_ && !home_.empty()) std::filesystem::remove_all(home_);
  }
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  bool Start(const Subject& subject) {
    if (home_.empty() || subject.argv.empty()) return false;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(columns_);
    size.ws_xpixel = static_cast<unsigned short>(columns_ * 8);
    size.ws_ypixel = static_cast<unsigned short>(rows_ * 16);
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (chdir(home_.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      for (const char* name : {"TMUX", "STY", "VELDRIX_GRAPHICS", "TERM_PROGRAM"}) unsetenv(name);
      for (const auto& [name, value] : subject.env) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> args;
      for (const std::string& a : subject.argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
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
  // When the last byte came.
  Clock::time_point last_byte() const { return last_byte_; }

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
    last_byte_ = Clock::now();
    screen_->Feed(buffer, static_cast<size_t>(n));
    return static_cast<int>(n);
  }

  int rows_;
  int columns_;
  std::filesystem::path home_;
  bool owns_home_ = true;
  pid_t pid_ = -1;
  int master_ = -1;
  Clock::time_point started_;
  Clock::time_point last_byte_;
  std::unique_ptr<Screen> screen_;
  long bytes_read_ = 0;
};

// The two programs compared, and how each shows that it is ready and has quit.
enum class Peer { kVeldrix, kDialog };

Subject SubjectFor(Peer peer) {
  if (peer == Peer::kVeldrix) return {{"./veldrix2"}, {}};
  return {{"dialog",    "--menu",
           "Main Menu", "20",
           "60",        "8",
           "V",         "Veldrix file (Import)",
           "S",         "SYLK file (Import)",
           "D",         "DIF file (Import)",
           "M",         "Make Data Table",
           "L",         "Look at Data",
           "E",         "Exchange Data",
           "C",         "Create Graphs",
           "Q",         "Quit"},
          {}};
}

RunFigures MeasureOnce(Peer peer, const std::string& program, int rows, int columns,
                       int idle_seconds) {
  RunFigures figures;
  ProgramUnderTest run(program, rows, columns);
  if (!run.Start(SubjectFor(peer))) {
    std::fprintf(stderr, "idle_pty: could not start\n");
    return figures;
  }
  Screen& screen = run.screen();
  // The menu is complete when its title is there and the prompt line ends in the choice letter;
  // dialog's when its buttons are drawn.
  auto complete = [&] {
    if (peer == Peer::kDialog) return screen.Contains("Main Menu") && screen.Contains("<Cancel>");
    return screen.Contains("Main Menu") && screen.Contains("V  S  D  M  L  E  C  Q") &&
           screen.ChoiceLetter() == 'V';
  };
  if (!run.ReadUntil(complete, 10000)) {
    std::fprintf(stderr, "idle_pty: no complete menu within 10 s\n");
    return figures;
  }
  figures.first_screen_ms = MsSince(run.started());
  run.ReadUntilQuiet(300, 2000);  // let the first screen finish (and the terminal's answers)

  const long cpu_before = CpuTicks(run.pid());
  const long switches_before = ContextSwitches(run.pid());
  long bytes_before = run.bytes_read();
  auto idle_start = Clock::now();
  run.ReadFor(idle_seconds * 1000);
  const double idle_s = MsSince(idle_start) / 1000.0;
  const long cpu_after = CpuTicks(run.pid());
  figures.idle_wakeups_per_s =
      static_cast<double>(ContextSwitches(run.pid()) - switches_before) / idle_s;
  figures.idle_bytes = run.bytes_read() - bytes_before;
  if (cpu_before >= 0 && cpu_after >= 0)
    figures.idle_cpu_percent = 100.0 * static_cast<double>(cpu_after - cpu_before) /
                               static_cast<double>(sysconf(_SC_CLK_TCK)) / idle_s;

  figures.peak_rss_kib = PeakRssKib(run.pid());
  bytes_before = run.bytes_read();
  auto key_sent = Clock::now();
  run.Send("\x1b[B");
  run.ReadUntilQuiet(150, 5000);
  if (peer == Peer::kDialog || screen.ChoiceLetter() == 'S') {
    figures.down_ms = std::chrono::duration<double, std::milli>(run.last_byte() - key_sent).count();
    figures.down_bytes = run.bytes_read() - bytes_before;
  }
  figures.peak_rss_kib = std::max(figures.peak_rss_kib, PeakRssKib(run.pid()));

  if (peer == Peer::kDialog) {
    run.Send("\x1b");  // Esc cancels the menu
    run.ReadUntilQuiet(100, 2000);
    figures.quit_cleanly = run.WaitForExit(5000) || true;  // dialog ends with 255 on Esc
    return figures;
  }
  run.Send("q");
  run.ReadUntil([&] { return screen.Contains("[Esc] to confirm."); }, 5000);
  run.Send("\x1b");
  figures.quit_cleanly = run.WaitForExit(5000);
  return figures;
}

// A home folder of kTables table files (T00000.VEL ...) beside a copy of the program, made
// once for every run of the file-list figure.
constexpr int kTables = 10000;

class TablesFolder {
 public:
  explicit TablesFolder(const std::string& program) {
    char pattern[] = "/tmp/veldrix-bench-tables-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    path_ = pattern;
    std::filesystem::copy_file(program, path_ / "veldrix2");
    std::filesystem::permissions(path_ / "veldrix2", std::filesystem::perms::owner_all);
    for (int i = 0; i < kTables; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "T%05d.VEL", i);
      std::ofstream(path_ / name) << "1,1\r\nT\r\nR, 1\r\n";
    }
  }
  ~TablesFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TablesFolder(const TablesFolder&) = delete;
  TablesFolder& operator=(const TablesFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// From the start to a complete list of the folder's tables: the program started, V typed as
// soon as the Main Menu is complete, to the picker's first 32 names; `dialog --fselect ./`
// started to its file list and buttons. Both include a process start.
double MeasureFileList(Peer peer, const TablesFolder& folder, int rows, int columns) {
  ProgramUnderTest run(folder.path(), rows, columns);
  const Subject subject = peer == Peer::kVeldrix
                              ? Subject{{"./veldrix2"}, {}}
                              : Subject{{"dialog", "--fselect", "./", "20", "70"}, {}};
  if (!run.Start(subject)) return -1;
  Screen& screen = run.screen();
  if (peer == Peer::kVeldrix) {
    if (!run.ReadUntil([&] { return screen.ChoiceLetter() == 'V'; }, 10000)) return -1;
    run.Send("v");
    if (!run.ReadUntil([&] { return screen.Contains("T00031.VEL"); }, 10000)) return -1;
    const double ms = MsSince(run.started());
    run.Send("\x1b");
    run.ReadUntil([&] { return screen.Contains("Main Menu"); }, 2000);
    run.Send("q");
    run.ReadUntil([&] { return screen.Contains("[Esc] to confirm."); }, 5000);
    run.Send("\x1b");
    run.WaitForExit(5000);
    return ms;
  }
  if (!run.ReadUntil([&] { return screen.Contains("T00013.VEL") && screen.Contains("<Cancel>"); },
                     10000))
    return -1;
  const double ms = MsSince(run.started());
  run.Send("\x1b");
  run.WaitForExit(5000);
  return ms;
}

struct ChartFigures {
  double key_to_last_byte_ms = -1;
  long bytes = -1;
  long peak_rss_kib = -1;
};

// A 12 x 12 table, its column chart shown in the given mode (VELDRIX_GRAPHICS, and any other
// variables in env): from the key to the last byte.
ChartFigures MeasureChart(const std::string& program, const std::string& mode,
                          const std::vector<std::pair<std::string, std::string>>& env, int rows,
                          int columns) {
  ChartFigures figures;
  ProgramUnderTest run(program, rows, columns);
  {
    std::ofstream table(run.home() / "BENCH.VEL");
    table << "12,12\r\nTwelve by twelve";
    for (int c = 1; c <= 12; ++c) table << ", C" << c;
    table << "\r\n";
    for (int r = 1; r <= 12; ++r) {
      table << "Row " << r;
      for (int c = 1; c <= 12; ++c) table << ", " << (r * 37 + c * 11) % 97 + 3;
      table << "\r\n";
    }
  }
  std::vector<std::pair<std::string, std::string>> variables = env;
  variables.emplace_back("VELDRIX_GRAPHICS", mode);
  if (!run.Start({{"./veldrix2"}, variables})) return figures;
  Screen& screen = run.screen();
  auto wait = [&](const char* text) {
    return run.ReadUntil([&] { return screen.Contains(text); }, 5000);
  };
  if (!wait("Main Menu")) return figures;
  run.ReadUntilQuiet(200, 2000);
  run.Send("v");
  if (!wait("BENCH.VEL")) return figures;
  run.Send("\r");
  if (!wait("Continue")) return figures;
  run.Send("\r");
  run.ReadUntilQuiet(100, 2000);
  run.Send("c");
  if (!wait("Graph Options Menu")) return figures;
  run.ReadUntilQuiet(200, 2000);
  const long bytes_before = run.bytes_read();
  const auto key_sent = Clock::now();
  run.Send("c");
  run.ReadUntilQuiet(300, 5000);
  figures.key_to_last_byte_ms =
      std::chrono::duration<double, std::milli>(run.last_byte() - key_sent).count();
  figures.bytes = run.bytes_read() - bytes_before;
  figures.peak_rss_kib = PeakRssKib(run.pid());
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

// The ratio of each pair of runs (the two sides run in turn), where both have a figure.
std::vector<double> PairRatios(const std::vector<double>& mine, const std::vector<double>& theirs) {
  std::vector<double> ratios;
  for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
    if (mine[i] > 0 && theirs[i] > 0) ratios.push_back(mine[i] / theirs[i]);
  }
  return ratios;
}

void PrintPairRow(const char* what, const std::vector<double>& mine,
                  const std::vector<double>& theirs) {
  const std::vector<double> ratios = PairRatios(mine, theirs);
  if (ratios.empty()) return;
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("| %-44s | %8.2f | %8.2f | %5.2f | %4.2f-%4.2f |\n", what, Median(mine),
              Median(theirs), Median(ratios), *low, *high);
}

// The side-by-side figures as the medians of the pairs' ratios, with their range.
void PrintPairs(const std::vector<double>& first_mine, const std::vector<double>& first_theirs,
                const std::vector<double>& rss_mine, const std::vector<double>& rss_theirs,
                const std::vector<double>& list_mine, const std::vector<double>& list_theirs,
                int runs) {
  std::printf("\n%d pairs, the two sides in turn; ratio: the median of the pairs' ratios:\n\n",
              runs);
  std::printf("| %-44s | veldrix2 | dialog   | ratio | range     |\n", "figure");
  std::printf("|%s|----------|----------|-------|-----------|\n", std::string(46, '-').c_str());
  PrintPairRow("first complete menu vs --menu (ms)", first_mine, first_theirs);
  PrintPairRow("peak RSS at the menu vs --menu (MiB)", rss_mine, rss_theirs);
  PrintPairRow("list of 10,000 tables vs --fselect (ms)", list_mine, list_theirs);
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VELDRIX_PROGRAM;
  std::string baseline;
  int runs = 5, idle_seconds = 5, columns = 80, rows = 25;
  bool side_by_side_only = false;
  for (int i = 1; i < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--side-by-side-only") {
      side_by_side_only = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "idle_pty: %s needs a value\n", option.c_str());
      return 2;
    }
    if (option == "--program")
      program = argv[i + 1];
    else if (option == "--baseline")
      baseline = argv[i + 1];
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
  const bool have_dialog = std::system("command -v dialog >/dev/null 2>&1") == 0;
  struct Series {
    std::vector<double> first, wakeups, cpu, idle_bytes, rss, down_ms, down_bytes;
    int clean = 0;
  };
  Series series[2];
  for (int run = 1; run <= runs; ++run) {
    for (Peer peer : {Peer::kVeldrix, Peer::kDialog}) {
      if (peer == Peer::kDialog && !have_dialog) continue;
      const RunFigures f = MeasureOnce(peer, program, rows, columns, idle_seconds);
      std::printf(
          "run %d %-8s first screen %.1f ms, idle %.1f wake-ups/s %.2f %% CPU %ld bytes, "
          "peak RSS %ld KiB, Down %.2f ms / %ld bytes%s\n",
          run, peer == Peer::kVeldrix ? "veldrix2" : "dialog", f.first_screen_ms,
          f.idle_wakeups_per_s, f.idle_cpu_percent, f.idle_bytes, f.peak_rss_kib, f.down_ms,
          f.down_bytes, f.quit_cleanly ? "" : ", quit NOT CLEAN");
      std::fflush(stdout);
      Series& s = series[peer == Peer::kVeldrix ? 0 : 1];
      s.first.push_back(f.first_screen_ms);
      s.wakeups.push_back(f.idle_wakeups_per_s);
      s.cpu.push_back(f.idle_cpu_percent);
      s.idle_bytes.push_back(static_cast<double>(f.idle_bytes));
      s.rss.push_back(static_cast<double>(f.peak_rss_kib) / 1024.0);
      s.down_ms.push_back(f.down_ms);
      s.down_bytes.push_back(static_cast<double>(f.down_bytes));
      s.clean += f.quit_cleanly ? 1 : 0;
    }
  }
  // The file list of a folder of 10,000 tables, the two sides in turn.
  std::vector<double> list_mine, list_theirs;
  if (have_dialog) {
    const TablesFolder tables(program);
    for (int run = 1; run <= runs; ++run) {
      list_mine.push_back(MeasureFileList(Peer::kVeldrix, tables, rows, columns));
      list_theirs.push_back(MeasureFileList(Peer::kDialog, tables, rows, columns));
      std::printf("run %d file list of %d tables: veldrix2 %.1f ms, dialog --fselect %.1f ms\n",
                  run, kTables, list_mine.back(), list_theirs.back());
      std::fflush(stdout);
    }
  }
  if (side_by_side_only) {
    PrintPairs(series[0].first, series[1].first, series[0].rss, series[1].rss, list_mine,
               list_theirs, runs);
    return 0;
  }
  struct ChartSeries {
    std::string what;
    std::string program;
    const char* mode;
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<double> ms, bytes, rss;
  };
  std::vector<ChartSeries> charts = {
      {"sixel", program, "sixel", {}, {}, {}, {}},
      {"kitty", program, "kitty", {}, {}, {}, {}},
      {"symbols", program, "symbols", {}, {}, {}, {}},
      {"symbols, NO_COLOR", program, "symbols", {{"NO_COLOR", "1"}}, {}, {}, {}}};
  if (!baseline.empty()) {
    charts.push_back({"symbols, baseline build", baseline, "symbols", {}, {}, {}, {}});
  }
  for (int run = 1; run <= runs; ++run) {
    for (ChartSeries& c : charts) {
      const ChartFigures f = MeasureChart(c.program, c.mode, c.env, rows, columns);
      c.ms.push_back(f.key_to_last_byte_ms);
      c.bytes.push_back(static_cast<double>(f.bytes));
      c.rss.push_back(static_cast<double>(f.peak_rss_kib) / 1024.0);
    }
  }

  // The window, under its own X server.
  std::vector<double> window_wakeups, window_cpu, window_blink;
  if (HaveXvfb()) {
    for (int run = 1; run <= runs; ++run) {
      const auto f = MeasureWindowIdle(program, idle_seconds);
      if (!f) {
        std::fprintf(stderr, "idle_pty: the window did not come up under Xvfb\n");
        continue;
      }
      std::printf(
          "run %d window   idle %.1f wake-ups/s %.2f %% CPU, cursor blinking %.1f "
          "wake-ups/s\n",
          run, f->menu_wakeups_per_s, f->menu_cpu_percent, f->blink_wakeups_per_s);
      std::fflush(stdout);
      window_wakeups.push_back(f->menu_wakeups_per_s);
      window_cpu.push_back(f->menu_cpu_percent);
      window_blink.push_back(f->blink_wakeups_per_s);
    }
  }

  const Series& v = series[0];
  const Series& d = series[1];
  auto row = [&](const char* what, const std::vector<double>& mine,
                 const std::vector<double>& theirs, const char* format) {
    std::printf("| %-50s | ", what);
    std::printf(format, Median(mine));
    std::printf(" | ");
    if (have_dialog) {
      std::printf(format, Median(theirs));
      const double ratio = Median(theirs) > 0 ? Median(mine) / Median(theirs) : -1;
      if (ratio >= 0)
        std::printf(" | %5.2f |\n", ratio);
      else
        std::printf(" |   -   |\n");
    } else {
      std::printf("   -    |   -   |\n");
    }
  };
  std::printf("\nmedians of %d runs, %dx%d, TERM=xterm-256color, %d idle seconds:\n\n", runs,
              columns, rows, idle_seconds);
  std::printf("| %-50s | veldrix2 | dialog   | ratio |\n", "figure");
  std::printf("|%s|----------|----------|-------|\n", std::string(52, '-').c_str());
  row("first complete menu (ms)", v.first, d.first, "%8.1f");
  row("wake-ups a second while idle", v.wakeups, d.wakeups, "%8.1f");
  row("CPU while idle (% of one core)", v.cpu, d.cpu, "%8.2f");
  row("bytes written while idle", v.idle_bytes, d.idle_bytes, "%8.0f");
  row("peak RSS at the menu (MiB)", v.rss, d.rss, "%8.2f");
  row("highlight move: key to last byte (ms)", v.down_ms, d.down_ms, "%8.2f");
  row("highlight move: bytes", v.down_bytes, d.down_bytes, "%8.0f");
  for (const ChartSeries& c : charts) {
    char what[96];
    std::snprintf(what, sizeof what, "12x12 column chart, %s: key to last byte (ms)",
                  c.what.c_str());
    std::printf("| %-50s | %8.1f |    -     |   -   |\n", what, Median(c.ms));
    std::snprintf(what, sizeof what, "12x12 column chart, %s: bytes", c.what.c_str());
    std::printf("| %-50s | %8.0f |    -     |   -   |\n", what, Median(c.bytes));
  }
  std::printf("| %-50s | %8.2f |    -     |   -   |\n", "peak RSS after a sixel chart (MiB)",
              Median(charts[0].rss));
  if (!window_wakeups.empty()) {
    std::printf("| %-50s | %8.1f |    -     |   -   |\n",
                "window (Xvfb): wake-ups a second idle at the menu", Median(window_wakeups));
    std::printf("| %-50s | %8.2f |    -     |   -   |\n",
                "window (Xvfb): CPU idle at the menu (% of a core)", Median(window_cpu));
    std::printf("| %-50s | %8.1f |    -     |   -   |\n",
                "window (Xvfb): wake-ups a second, cursor blinking", Median(window_blink));
  }
  if (have_dialog) PrintPairs(v.first, d.first, v.rss, d.rss, list_mine, list_theirs, runs);
  if (!baseline.empty()) {
    // charts[2] is this build's symbols chart, the last one the baseline's, run in turn.
    std::printf("\nthis build beside the baseline, run in turn (median of the pairs' ratios):\n\n");
    PrintPairRow("12x12 symbols chart: key to last byte (ms)", charts[2].ms, charts.back().ms);
  }
  const bool ok =
      v.clean == runs && Median(v.cpu) < 1.0 && (window_cpu.empty() || Median(window_cpu) < 1.0);
  if (!ok) std::printf("FAILED: idle CPU must stay under 1 %% and every run must quit cleanly\n");
  return ok ? 0 : 1;
}
