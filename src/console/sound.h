// The three two-tone cues and the whole-second wait on the clock tick.
#pragma once

#include "console/console.h"

namespace veldrix::console {

inline constexpr int kToneDivisorHigh = 1331;  // about 896 Hz of 1193182 Hz
inline constexpr int kToneDivisorLow = 1587;   // about 752 Hz

void BEEP(Console& console);
void ERRBUZZ(Console& console);
// The refused-key cue of the line editors.
void ErrorChirp(Console& console);

// Clock ticks DELAY waits for n seconds: 18 a second, plus n div 5 from 5 seconds on.
int DelayTicks(int seconds);
// Holds the screen for the given seconds, counted in clock ticks; keys stay queued.
void DELAY(Console& console, int seconds);

// Ticks elapsed since `start`, across midnight.
uint32_t TicksSince(Console& console, uint32_t start);

}  // namespace veldrix::console
