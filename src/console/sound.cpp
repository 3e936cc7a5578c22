/*
 * Each cue hands a fixed pair of tones to the platform speaker. DELAY converts seconds with
 * DelayTicks, presents the console, then sleeps until TicksSince reports that enough clock ticks
 * have passed.
 */
#include "console/sound.h"

#include <array>

namespace veldrix::console {

namespace {

using platform::Tone;

// Tone lengths are the original's loop counts; only their relations matter.
constexpr std::array<Tone, 2> kBeep{{{kToneDivisorHigh, 500}, {kToneDivisorLow, 500}}};
constexpr std::array<Tone, 2> kBuzz{{{kToneDivisorHigh, 2000}, {kToneDivisorLow, 2000}}};
constexpr std::array<Tone, 2> kChirp{{{kToneDivisorHigh, 9216}, {kToneDivisorLow, 13312}}};

constexpr uint32_t kTicksPerDay = 0x1800B0;  // the BIOS counter wraps at midnight
constexpr int kMsPerTick = 55;

}  // namespace

void BEEP(Console& console) {
  console.platform().speaker.PlayCue(kBeep);
}
void ERRBUZZ(Console& console) {
  console.platform().speaker.PlayCue(kBuzz);
}
void ErrorChirp(Console& console) {
  console.platform().speaker.PlayCue(kChirp);
}

int DelayTicks(int seconds) {
  if (seconds <= 0) return 0;
  // The extra tick per 5 seconds approximates the PC's 18.2 ticks a second: 10 seconds give 180 +
  // 2 = 182.
  return 18 * seconds + (seconds >= 5 ? seconds / 5 : 0);
}

uint32_t TicksSince(Console& console, uint32_t start) {
  uint32_t now = console.platform().clock.Ticks();
  // Adding a day first keeps the unsigned difference from wrapping below zero: start 0x1800A0 and
  // now 0x10 give 0x20, or 32 ticks.
  return (now + kTicksPerDay - start) % kTicksPerDay;
}

void DELAY(Console& console, int seconds) {
  uint32_t ticks = static_cast<uint32_t>(DelayTicks(seconds));
  if (ticks == 0) return;
  console.Present();
  platform::Clock& clock = console.platform().clock;
  uint32_t start = clock.Ticks();
  // Elapsed time is read again after each sleep, so one that returns early is followed by another
  // for the remainder.
  for (uint32_t elapsed = 0; elapsed < ticks; elapsed = TicksSince(console, start)) {
    clock.Sleep(static_cast<int>(ticks - elapsed) * kMsPerTick);
  }
}

}  // namespace veldrix::console
