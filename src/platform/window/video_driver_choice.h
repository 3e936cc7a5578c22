// Which of SDL's video drivers the window may use: only those that show a window to a person.
//
// Left to itself, SDL falls back to its offscreen driver when no desktop answers, and the
// program would run unseen. So the drivers are named from the desktop the environment points
// at (DISPLAY: X11, WAYLAND_DISPLAY: Wayland); with neither there is no display. SDL_VIDEODRIVER
// set by hand still wins: that is how the tests ask for the offscreen driver on purpose.
#pragma once

#include <optional>
#include <string>

namespace veldrix::platform::window {

inline constexpr const char* kNoDisplayMessage =
    "no display: set DISPLAY or WAYLAND_DISPLAY, or run in a terminal";

struct VideoEnvironment {
  std::optional<std::string> display;          // DISPLAY
  std::optional<std::string> wayland_display;  // WAYLAND_DISPLAY
  std::optional<std::string> sdl_driver;       // SDL_VIDEODRIVER
};

enum class VideoDriverSource {
  kNoDisplay,   // nothing to show a window on
  kDesktop,     // `drivers` lists what the environment points at, in SDL's order
  kUserChoice,  // SDL_VIDEODRIVER decides
};

struct VideoDriverChoice {
  VideoDriverSource source = VideoDriverSource::kNoDisplay;
  std::string drivers;  // kDesktop: for SDL_HINT_VIDEODRIVER, comma-separated
};

VideoDriverChoice ChooseVideoDrivers(const VideoEnvironment& environment);

}  // namespace veldrix::platform::window
