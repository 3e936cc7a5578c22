// PLACEHOLDER until the chart display is written: keeps the terminal platform buildable.
// It switches the text screen off and on and shows nothing.
#pragma once

#include "platform/platform.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {

class TerminalGraphics final : public GraphicsDisplay {
 public:
  explicit TerminalGraphics(TerminalScreen& screen) : screen_(screen) {}
  void SetGraphicsMode(bool graphics) override {
    if (graphics)
      screen_.BeginGraphics();
    else
      screen_.EndGraphics();
  }
  void PresentImage(std::span<const uint8_t, kGraphicsBytes>) override {}

 private:
  TerminalScreen& screen_;
};

}  // namespace veldrix::platform::terminal
