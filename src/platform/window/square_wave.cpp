/*
 * Turns cues into 16-bit samples on demand. Add appends one segment per valid tone to segments_,
 * and Fill uses up the front one, counting its samples down and dropping it at zero. played_ and
 * phase_ carry over between Fill calls, so a buffer may end anywhere within a tone.
 */
#include "platform/window/square_wave.h"

#include <algorithm>

namespace veldrix::platform::window {

namespace {

constexpr double kAmplitude = 0.25 * 32767;

}  // namespace

int64_t SquareWave::QueuedSamples() const {
  int64_t total = 0;
  for (const Segment& segment : segments_) total += segment.samples;
  return total;
}

void SquareWave::Add(std::span<const Tone> tones) {
  if (tones.empty() || tones[0].length <= 0) return;
  const int64_t first_samples = int64_t{sample_rate_} * kFirstToneMs / 1000;
  // The limit counts the cue's first tone alone, so a longer cue may run past it. At 44100 Hz
  // first_samples is 2646, and a cue is dropped once more than 41454 samples are waiting.
  if (QueuedSamples() + first_samples > int64_t{sample_rate_} * kMostQueuedMs / 1000) return;
  if (segments_.empty()) played_ = 0;  // a new burst: fade in again
  for (const Tone& tone : tones) {
    if (tone.divisor <= 0 || tone.length <= 0) continue;
    const int64_t samples = first_samples * tone.length / tones[0].length;
    segments_.push_back(Segment{static_cast<double>(kSpeakerClockHz) / tone.divisor, samples});
  }
  tail_left_ = int64_t{sample_rate_} * kTailMs / 1000;
}

void SquareWave::Fill(std::span<int16_t> out) {
  const int64_t fade = std::max<int64_t>(1, int64_t{sample_rate_} * kFadeMs / 1000);
  for (int16_t& sample : out) {
    if (segments_.empty()) {
      sample = 0;
      if (tail_left_ > 0) --tail_left_;
      continue;
    }
    Segment& segment = segments_.front();
    // Fade in at the start of a burst and out over the last samples of the last tone.
    double gain = 1.0;
    if (played_ < fade) gain = static_cast<double>(played_) / static_cast<double>(fade);
    if (segments_.size() == 1 && segment.samples <= fade)
      gain = std::min(gain, static_cast<double>(segment.samples - 1) / static_cast<double>(fade));
    const double level = phase_ < 0.5 ? kAmplitude : -kAmplitude;
    sample = static_cast<int16_t>(level * gain);
    phase_ += segment.frequency_hz / sample_rate_;
    // Keeps the fraction alone: 1.02 becomes 0.02, which carries the wave on without a jump.
    phase_ -= static_cast<double>(static_cast<int>(phase_));
    ++played_;
    if (--segment.samples <= 0) segments_.pop_front();
  }
}

}  // namespace veldrix::platform::window
