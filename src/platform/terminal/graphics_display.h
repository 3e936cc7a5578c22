// The 640x200 graphics screen on a real terminal.
//
// Graphics mode takes the terminal over from the text screen (TerminalScreen::BeginGraphics)
// and hands it back on leaving (EndGraphics, which repaints the text). The chart is sent
// only when it changed or the terminal was resized. The protocol is chosen when the first
// chart is shown, from the terminal's answers to the start-up queries (waiting for them at
// most what is left of kAnswerWaitMs) and the environment.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_rendition/graphics_render.h"
#include "platform/picture/picture_text.h"
#include "platform/platform.h"
#include "platform/terminal_conversation/graphics_protocol.h"

namespace veldrix::platform::terminal {

class TerminalScreen;
class TerminalKeyboard;

class TerminalGraphics final : public GraphicsDisplay {
 public:
  // font: the chart font, whose characters symbols mode shows as text. env: NAME=value
  // entries (the process's environment by default).
  TerminalGraphics(TerminalScreen& screen, TerminalKeyboard& keyboard, CellFont font);
  TerminalGraphics(TerminalScreen& screen, TerminalKeyboard& keyboard, CellFont font,
                   std::vector<std::string> env);

  void SetGraphicsMode(bool graphics) override;
  void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override;

  // The protocol in use: chosen on the first call.
  GraphicsProtocol Protocol();

 private:
  void Write(const std::string& bytes);
  TerminalGeometry Geometry();
  // Whether a chart in symbols gets colours (NO_COLOR, VELDRIX_COLOR).
  bool ChartColours() const;

  TerminalScreen& screen_;
  TerminalKeyboard& keyboard_;
  CellFont font_;
  std::vector<std::string> env_;
  std::optional<GraphicsProtocol> protocol_;
  bool graphics_ = false;
  // What the terminal shows now.
  bool shown_valid_ = false;
  std::array<uint8_t, kGraphicsBytes> shown_{};
  TerminalGeometry shown_geometry_;
};

}  // namespace veldrix::platform::terminal
