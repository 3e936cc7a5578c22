#include "platform/terminal/speaker.h"

namespace veldrix::platform::terminal {

void TerminalSpeaker::PlayCue(std::span<const Tone> tones) {
  // A terminal has one sound; the two tones of a cue ring it once.
  if (enabled_ && !tones.empty()) screen_.Bell();
}

}  // namespace veldrix::platform::terminal
