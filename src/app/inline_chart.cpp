#include "app/inline_chart.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "app/output_file.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/graphics_render.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_queries.h"
#include "platform/unique_fd.h"

namespace veldrix::app {

namespace {

namespace terminal = platform::terminal;

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The signals that end or stop a command from the terminal, held off while its settings are
// changed and let through once they are back.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU}) {
      sigaddset(&held, signal);
    }
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_{};
};

// Asks the terminal on `tty` and gathers its answers for at most kAnswerWaitMs.
terminal::TerminalAnswers AskTerminal(int tty) {
  terminal::TerminalAnswers answers;
  if (::tcgetpgrp(tty) != ::getpgrp()) return answers;  // in the background: ask nothing
  const HeldSignals held;
  termios saved{};
  if (::tcgetattr(tty, &saved) != 0) return answers;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  if (::tcsetattr(tty, TCSANOW, &quiet) != 0) return answers;
  const char* term = std::getenv("TERM");
  if (WriteAll(tty, terminal::StartupQueries(term != nullptr ? term : ""))) {
    terminal::KeyDecoder decoder;
    const int64_t until = NowMs() + terminal::kAnswerWaitMs;
    while (!answers.device_attributes) {
      const int64_t left = until - NowMs();
      if (left <= 0) break;
      pollfd entry{tty, POLLIN, 0};
      const int ready = ::poll(&entry, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0 || (entry.revents & POLLIN) == 0) break;
      char buffer[512];
      const ssize_t n = ::read(tty, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) break;
      decoder.Feed(std::string_view(buffer, static_cast<size_t>(n)), NowMs());
      while (std::optional<terminal::TerminalReport> report = decoder.NextReport(NowMs())) {
        answers.Take(*report);
      }
    }
  }
  ::tcsetattr(tty, TCSANOW, &saved);
  return answers;
}

terminal::TerminalGeometry Geometry(int fd, const terminal::TerminalAnswers& answers) {
  terminal::TerminalGeometry geometry;
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    geometry.rows = size.ws_row;
    geometry.columns = size.ws_col;
    geometry.pixel_width = size.ws_xpixel;
    geometry.pixel_height = size.ws_ypixel;
  }
  if (answers.text_area_width > 0 && answers.text_area_height > 0) {
    geometry.pixel_width = answers.text_area_width;
    geometry.pixel_height = answers.text_area_height;
  } else if (answers.cell_width > 0 && answers.cell_height > 0) {
    geometry.pixel_width = answers.cell_width * geometry.columns;
    geometry.pixel_height = answers.cell_height * geometry.rows;
  }
  return geometry;
}

}  // namespace

platform::Result<void> ShowChartInline(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                                       const InlineOptions& options) {
  // The terminal's answers come on its input, which need not be ours (a table piped in).
  terminal::TerminalAnswers answers;
  const char* name = ::ttyname(STDOUT_FILENO);
  if (name != nullptr) {
    const platform::UniqueFd tty(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (tty) answers = AskTerminal(tty.get());
  }
  const terminal::GraphicsProtocol protocol =
      terminal::ChooseGraphics(terminal::ProcessEnvironment(), answers);
  std::string out;
  if (protocol != terminal::GraphicsProtocol::kSymbols) {
    const terminal::InlineImage image =
        terminal::FitInline(Geometry(STDOUT_FILENO, answers), options.scale);
    out = terminal::RenderInlineImage(protocol, snapshot, image);
    if (!out.empty()) out += "\n";
  }
  if (out.empty()) {
    // The text is 80 columns wide: a narrower terminal would wrap every line into the next.
    const int columns = Geometry(STDOUT_FILENO, answers).columns;
    if (columns > 0 && columns < kChartTextColumns) {
      return platform::Unexpected(platform::Failure{
          "the terminal has " + std::to_string(columns) +
          " columns and the chart's text 80: widen it, or use -o FILE.txt or a pipe"});
    }
    out = ChartText(snapshot, options.text_colours);
  }
  return WriteAll(STDOUT_FILENO, out);
}

}  // namespace veldrix::app
