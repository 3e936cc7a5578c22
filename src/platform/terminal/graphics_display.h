// The 640x200 graphics screen on a real terminal.
//
// Graphics mode takes the terminal over from the text screen (TerminalScreen::BeginGraphics)
// and hands it back on leaving (EndGraphics, which repaints the text). The chart is sent
// only when it changed or the terminal was resized. The protocol is chosen when the first
// chart is shown, from the terminal's answers to the start-up queries and the environment.
// The answers are read where the keys are: whoever reads them hands them over (TakeAnswers)
// before a chart is shown, so that drawing never waits on the terminal's input.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/chart_rendition/graphics_render.h"
#include "platform/picture/picture_text.h"
#include "platform/platform.h"
#include "platform/terminal_conversation/graphics_protocol.h"
#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::platform::terminal {

class TerminalScreen;

class TerminalGraphics final : public GraphicsDisplay {
 public:
  // font: the chart font, whose characters symbols mode shows as text. env: NAME=value
  // entries (the process's environment by default).
  TerminalGraphics(TerminalScreen& screen, CellFont font);
  TerminalGraphics(TerminalScreen& screen, CellFont font, std::vector<std::string> env);

  void SetGraphicsMode(bool graphics) override;
  void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override;

  // What the terminal has answered so far; the first chart's protocol is chosen from the
  // answers handed over before it, and the size in pixels from the latest.
  void TakeAnswers(const TerminalAnswers& answers) { answers_ = answers; }
  bool InGraphicsMode() const { return graphics_; }

  // The protocol in use: chosen on the first call.
  GraphicsProtocol Protocol();

 private:
  void Write(const std::string& bytes);
  TerminalGeometry Geometry();
  // Whether a chart in symbols gets colours (NO_COLOR, VELDRIX_COLOR).
  bool ChartColours() const;

  TerminalScreen& screen_;
  CellFont font_;
  std::vector<std::string> env_;
  TerminalAnswers answers_;
  std::optional<GraphicsProtocol> protocol_;
  bool graphics_ = false;
  // What the terminal shows now.
  bool shown_valid_ = false;
  std::array<uint8_t, kGraphicsBytes> shown_{};
  TerminalGeometry shown_geometry_;
};

}  // namespace veldrix::platform::terminal
