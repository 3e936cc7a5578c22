// The speaker of the platform seam, through SDL audio: each cue as a square wave.
//
// The audio device is opened for a cue and closed again once the cue (and a little silence)
// has played: an open device keeps its audio thread waking many times a second even when
// silent. The audio thread says it has finished with an event on the window's event loop. With
// no audio device at all, or VELDRIX_SOUND=off, cues are silent.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/window/square_wave.h"
#include "platform/window/window_session.h"

namespace veldrix::platform::window {

class WindowSpeaker final : public Speaker {
 public:
  explicit WindowSpeaker(WindowSession& session) : session_(session) {}
  ~WindowSpeaker() override;
  WindowSpeaker(const WindowSpeaker&) = delete;
  WindowSpeaker& operator=(const WindowSpeaker&) = delete;

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void PlayCue(std::span<const Tone> tones) override;

  // Whether a cue is playing (the device is open).
  bool Playing() const { return device_ != 0; }
  // The sample rate of the last device opened (0: none yet): mono, signed 16-bit samples.
  int SampleRate() const { return sample_rate_; }
  // Closes the device and SDL's audio.
  void Shutdown();

 private:
  static void Callback(void* self, Uint8* stream, int length);
  bool OpenDevice();
  void CloseDeviceIfFinished();

  WindowSession& session_;
  bool enabled_ = true;
  bool unavailable_ = false;  // no audio: cues stay silent for the rest of the run
  bool audio_started_ = false;
  SDL_AudioDeviceID device_ = 0;
  uint32_t finished_event_ = 0;
  int sample_rate_ = 0;
  std::unique_ptr<SquareWave> wave_;  // touched by the audio thread under the device's lock
  bool finish_reported_ = false;      // likewise
};

}  // namespace veldrix::platform::window
