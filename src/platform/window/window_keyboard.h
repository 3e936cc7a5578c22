// The keyboard and the clock of the platform seam, in the window. Both wait in the window's
// event loop, so that the window keeps answering (and the cursor blinking) while the program
// waits for a key or holds a notice; keys typed during a timed wait stay queued.
#pragma once

#include "platform/host/steady_clock.h"
#include "platform/platform.h"
#include "platform/window/window_session.h"

namespace veldrix::platform::window {

class WindowKeyboard final : public Keyboard {
 public:
  explicit WindowKeyboard(WindowSession& session) : session_(session) {}
  std::optional<KeyPress> Poll() override {
    session_.PumpEvents();
    return session_.TakeKey();
  }
  void WaitForInput(int timeout_ms) override { session_.Wait(timeout_ms, true); }
  uint8_t ShiftState() override {
    session_.PumpEvents();
    return session_.ShiftState();
  }

 private:
  WindowSession& session_;
};

class WindowClock final : public Clock {
 public:
  explicit WindowClock(WindowSession& session) : session_(session) {}
  // The time of day, as the host clock counts it for every back end.
  uint32_t Ticks() override { return time_of_day_.Ticks(); }
  void Sleep(int duration_ms) override { session_.Wait(duration_ms, false); }

 private:
  WindowSession& session_;
  host::SteadyClock time_of_day_;
};

}  // namespace veldrix::platform::window
