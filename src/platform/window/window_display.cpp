// The window back end opened behind the seam (platform/back_ends.h).
#include <memory>
#include <utility>

#include "platform/back_ends.h"
#include "platform/window/window_platform.h"

namespace veldrix::platform {

namespace {

class WindowDisplay final : public InteractiveDisplay {
 public:
  explicit WindowDisplay(const char* argv0) : window_(argv0) {}
  Result<void> Open() { return window_.Open(); }
  Platform& platform() override { return window_.platform(); }
  void Shutdown(bool hold_screen) override {
    if (hold_screen) window_.HoldScreen();
    window_.Shutdown();
  }

 private:
  window::WindowPlatform window_;
};

}  // namespace

Result<std::unique_ptr<InteractiveDisplay>> OpenWindowDisplay(const char* argv0) {
  auto display = std::make_unique<WindowDisplay>(argv0);
  if (const Result<void> opened = display->Open(); !opened) return Unexpected(opened.error());
  return std::unique_ptr<InteractiveDisplay>(std::move(display));
}

}  // namespace veldrix::platform
