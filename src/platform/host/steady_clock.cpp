/*
 * Takes the tick count from the wall clock but sleeps on the monotonic one, so setting the time
 * does not change a wait's length. Ticks finds the local milliseconds since midnight and
 * TicksAtMsOfDay scales them.
 */
#include "platform/host/steady_clock.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace veldrix::platform::host {

uint32_t TicksAtMsOfDay(int64_t ms_of_day) {
  // 1193182 / 65536 ticks a second.
  int64_t ticks = ms_of_day * 1193182 / (65536 * int64_t{1000});
  // Noon, 43200000 ms, gives 786521; the remainder keeps results below kTicksPerDay.
  return static_cast<uint32_t>(ticks % kTicksPerDay);
}

uint32_t SteadyClock::Ticks() {
  using namespace std::chrono;
  system_clock::time_point now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Before 1970 the remainder is negative.
  if (ms < 0) ms += 1000;
  int64_t ms_of_day =
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * int64_t{1000} + ms;
  return TicksAtMsOfDay(ms_of_day);
}

void SteadyClock::Sleep(int duration_ms) {
  if (duration_ms <= 0) return;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += duration_ms / 1000;
  deadline.tv_nsec += static_cast<long>(duration_ms % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  // The deadline is absolute, so restarting after a signal does not lengthen the wait.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace veldrix::platform::host
