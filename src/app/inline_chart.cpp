#include "app/inline_chart.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/output_file.h"
#include "charts/chart_font.h"
#include "platform/chart_rendition/charset_text.h"
#include "platform/chart_rendition/graphics_render.h"
#include "platform/chart_rendition/output_charset.h"
#include "platform/files/unique_fd.h"
#include "platform/files/write_all.h"
#include "platform/terminal_conversation/answer_wait.h"
#include "platform/terminal_conversation/graphics_protocol.h"
#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::app {

using platform::terminal::TextColours;

namespace {

namespace terminal = platform::terminal;

// The kernel's size of the terminal on fd, the pixels from the answers where it has none.
terminal::TerminalGeometry Geometry(int fd, const terminal::TerminalAnswers& answers) {
  terminal::TerminalGeometry kernel;
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    kernel.rows = size.ws_row;
    kernel.columns = size.ws_col;
    kernel.pixel_width = size.ws_xpixel;
    kernel.pixel_height = size.ws_ypixel;
  }
  return terminal::MeasuredGeometry(kernel, answers);
}

// The text rendition in the terminal's character set, as the full screen would choose it.
std::string TextForTerminal(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                            TextColours colours) {
  const char* setting = std::getenv("VELDRIX_CHARSET");
  const std::optional<terminal::OutputCharset> set =
      terminal::ChooseCharset(terminal::CharsetChoiceFrom(setting != nullptr ? setting : ""));
  std::string text = terminal::ChartText(snapshot, charts::ChartFont(), colours);
  if (!set || set->utf8()) return text;
  const char* term = std::getenv("TERM");
  return terminal::TextInCharset(text, *set, terminal::LineDrawingOf(term != nullptr ? term : ""));
}

}  // namespace

platform::Result<void> ShowChartInline(std::span<const uint8_t, platform::kGraphicsBytes> snapshot,
                                       const InlineOptions& options) {
  // The terminal's answers come on its input, which need not be ours (a table piped in).
  terminal::TerminalAnswers answers;
  const char* name = options.text_only ? nullptr : ::ttyname(STDOUT_FILENO);
  if (name != nullptr) {
    const platform::UniqueFd tty(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    const char* term = std::getenv("TERM");
    if (tty) answers = terminal::AskAndAwaitAnswers(tty.get(), term != nullptr ? term : "");
  }
  const terminal::GraphicsProtocol protocol =
      terminal::ChooseGraphics(terminal::ProcessEnvironment(), answers);
  std::string out;
  if (!options.text_only && protocol != terminal::GraphicsProtocol::kSymbols) {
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
    out = TextForTerminal(snapshot, options.text_colours);
  }
  if (const auto written = platform::WriteAll(STDOUT_FILENO, out); !written) {
    return platform::Unexpected(platform::Failure{std::strerror(written.error()), written.error()});
  }
  return {};
}

}  // namespace veldrix::app
