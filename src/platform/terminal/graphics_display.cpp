#include "platform/terminal/graphics_display.h"

#include <algorithm>

#include "platform/files/write_all.h"
#include "platform/picture/colour_switch.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {

TerminalGraphics::TerminalGraphics(TerminalScreen& screen, CellFont font)
    : TerminalGraphics(screen, font, ProcessEnvironment()) {}

TerminalGraphics::TerminalGraphics(TerminalScreen& screen, CellFont font,
                                   std::vector<std::string> env)
    : screen_(screen), font_(font), env_(std::move(env)) {}

GraphicsProtocol TerminalGraphics::Protocol() {
  if (!protocol_) protocol_ = ChooseGraphics(env_, answers_);
  return *protocol_;
}

bool TerminalGraphics::ChartColours() const {
  return ChartColoursOn(LookupEnvironment(env_, "NO_COLOR"),
                        LookupEnvironment(env_, "VELDRIX_COLOR"));
}

TerminalGeometry TerminalGraphics::Geometry() {
  // The terminal's answers only where the kernel's window size has no pixels (ssh, tmux).
  return MeasuredGeometry(screen_.TerminalSize(), answers_);
}

void TerminalGraphics::SetGraphicsMode(bool graphics) {
  if (graphics) {
    // Already showing graphics (a chart drawn in several views): PresentImage sends what
    // changed; clearing here would only make the chart flicker.
    if (graphics_) return;
    screen_.BeginGraphics();
    graphics_ = true;
    shown_valid_ = false;  // the terminal was cleared
    return;
  }
  if (!graphics_) return;
  if (protocol_ == GraphicsProtocol::kKitty) Write(kKittyDeleteAll);
  graphics_ = false;
  shown_valid_ = false;
  screen_.EndGraphics();
}

void TerminalGraphics::PresentImage(std::span<const uint8_t, kGraphicsBytes> image) {
  if (!graphics_) return;
  const GraphicsProtocol protocol = Protocol();
  const TerminalGeometry geometry = Geometry();
  if (shown_valid_ && geometry == shown_geometry_ &&
      std::equal(image.begin(), image.end(), shown_.begin())) {
    return;
  }
  std::string out;
  // A redraw at another size must not leave parts of the old image behind.
  if (shown_valid_) out = "\x1b[0m\x1b[H\x1b[2J";
  out += EncodePicture(protocol, image, geometry, font_, ChartColours(), screen_.Charset());
  Write(out);
  std::copy(image.begin(), image.end(), shown_.begin());
  shown_geometry_ = geometry;
  shown_valid_ = true;
}

void TerminalGraphics::Write(const std::string& bytes) {
  const int fd = screen_.OutputFd();
  if (fd < 0) return;
  // A terminal that is gone leaves nothing sensible to do.
  [[maybe_unused]] const auto written = WriteAll(fd, bytes);
}

}  // namespace veldrix::platform::terminal
