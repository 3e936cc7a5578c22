// The program's window on a private X server (Xvfb), measured as idle_pty measures the
// terminal: wake-ups and CPU while it waits at the Main Menu (nothing blinks there), and
// wake-ups while the Save Table dialog's cursor blinks (keys typed with xdotool).
#pragma once

#include <optional>
#include <string>

struct WindowIdleFigures {
  double menu_wakeups_per_s = -1;
  double menu_cpu_percent = -1;
  double blink_wakeups_per_s = -1;
};

// Whether Xvfb and xdotool are installed.
bool HaveXvfb();
// One run; nullopt when the server or the window did not come up.
std::optional<WindowIdleFigures> MeasureWindowIdle(const std::string& program, int idle_seconds);
