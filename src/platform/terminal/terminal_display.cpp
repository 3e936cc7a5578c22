// The terminal back end opened behind the seam (platform/back_ends.h).
#include <memory>
#include <utility>

#include "platform/back_ends.h"
#include "platform/terminal/terminal_platform.h"

namespace veldrix::platform {

namespace {

class TerminalDisplay final : public InteractiveDisplay {
 public:
  TerminalDisplay(const char* argv0, CellFont chart_font) : terminal_(argv0, chart_font) {}
  Result<void> Open() { return terminal_.Open(); }
  Platform& platform() override { return terminal_.platform(); }
  // The closing message follows on the terminal once it is put back: nothing to hold.
  void Shutdown(bool /*hold_screen*/) override { terminal_.Shutdown(); }

 private:
  terminal::TerminalPlatform terminal_;
};

}  // namespace

Result<std::unique_ptr<InteractiveDisplay>> OpenTerminalDisplay(const char* argv0,
                                                                CellFont chart_font) {
  auto display = std::make_unique<TerminalDisplay>(argv0, chart_font);
  if (const Result<void> opened = display->Open(); !opened) return Unexpected(opened.error());
  return std::unique_ptr<InteractiveDisplay>(std::move(display));
}

}  // namespace veldrix::platform
