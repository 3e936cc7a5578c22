// The PC's 18.2 Hz tick count from the local time of day; waits really sleep.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace veldrix::platform::host {

// Ticks in a day: the BIOS counter wraps to 0 at midnight after this many.
inline constexpr uint32_t kTicksPerDay = 0x1800B0;

// The tick count at a time of day given in milliseconds since midnight.
uint32_t TicksAtMsOfDay(int64_t ms_of_day);

class SteadyClock final : public Clock {
 public:
  uint32_t Ticks() override;
  // Sleeps on the monotonic clock, through interruptions by signals (a resize).
  void Sleep(int duration_ms) override;
};

}  // namespace veldrix::platform::host
