// Sound cues on a terminal: the bell, once a cue (VELDRIX_SOUND=off keeps it quiet).
#pragma once

#include "platform/platform.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {

class TerminalSpeaker final : public Speaker {
 public:
  explicit TerminalSpeaker(TerminalScreen& screen) : screen_(screen) {}
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void PlayCue(std::span<const Tone> tones) override;

 private:
  TerminalScreen& screen_;
  bool enabled_ = true;
};

}  // namespace veldrix::platform::terminal
