// The 640x200 graphics screen on a real terminal.
//
// Graphics mode takes the terminal over from the text screen (TerminalScreen::BeginGraphics)
// and hands it back on leaving (EndGraphics, which repaints the text). The chart is sent
// only when it changed or the terminal was resized, in the protocol ChooseGraphics picked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/graphics_protocol.h"
#include "platform/terminal/graphics_render.h"

namespace veldrix::platform::terminal {

class TerminalScreen;

class TerminalGraphics final : public GraphicsDisplay {
 public:
  // Chooses the protocol from the process's environment.
  explicit TerminalGraphics(TerminalScreen& screen);
  TerminalGraphics(TerminalScreen& screen, const std::vector<std::string>& env);

  void SetGraphicsMode(bool graphics) override;
  void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override;

  GraphicsProtocol Protocol() const { return choice_.protocol; }

 private:
  void Write(const std::string& bytes);

  TerminalScreen& screen_;
  GraphicsChoice choice_;
  bool graphics_ = false;
  // What the terminal shows now.
  bool shown_valid_ = false;
  std::array<uint8_t, kGraphicsBytes> shown_{};
  TerminalGeometry shown_geometry_;
};

}  // namespace veldrix::platform::terminal
