// The PC speaker's sound: each cue's tones as a square wave at 1193182 / divisor Hz.
//
// A cue's tone lengths are loop counts of the original, in units of the cue's own loop, so only
// their proportions mean anything: the first tone of every cue lasts kFirstToneMs and the others
// keep their proportion to it. The wave's phase runs on from one tone into the next, so that a
// change of pitch makes no click; the cue fades in and out over kFadeMs.
//
// Pure: samples are made on request (by the audio thread, under the device's lock).
#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/platform.h"

namespace veldrix::platform::window {

inline constexpr int kSpeakerClockHz = 1193182;
inline constexpr int kFirstToneMs = 60;
inline constexpr int kFadeMs = 2;
// Silence played after a cue before the device may be closed, so that the end is not cut.
inline constexpr int kTailMs = 120;
// More sound than this waiting is dropped: a burst of refused keys should not echo for long.
inline constexpr int kMostQueuedMs = 1000;

class SquareWave {
 public:
  explicit SquareWave(int sample_rate) : sample_rate_(sample_rate) {}
  int sample_rate() const { return sample_rate_; }

  // Queues a cue after whatever is still playing.
  void Add(std::span<const Tone> tones);
  // Fills `out` with the next samples (silence once the cues are over).
  void Fill(std::span<int16_t> out);
  // True once every cue has played and kTailMs of silence followed.
  bool Finished() const { return segments_.empty() && tail_left_ == 0; }

 private:
  struct Segment {
    double frequency_hz;
    int64_t samples;
  };
  int64_t QueuedSamples() const;

  int sample_rate_;
  std::deque<Segment> segments_;
  double phase_ = 0;    // 0..1, the first half high
  int64_t played_ = 0;  // samples of the current cue burst so far, for the fade-in
  int64_t tail_left_ = 0;
};

}  // namespace veldrix::platform::window
