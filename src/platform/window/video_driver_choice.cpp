#include "platform/window/video_driver_choice.h"

namespace veldrix::platform::window {

namespace {

bool Set(const std::optional<std::string>& value) {
  return value && !value->empty();
}

}  // namespace

VideoDriverChoice ChooseVideoDrivers(const VideoEnvironment& environment) {
  if (Set(environment.sdl_driver)) return {VideoDriverSource::kUserChoice, {}};
  std::string drivers;
  // SDL 2 tries X11 before Wayland where both are there (XWayland); so do we.
  if (Set(environment.display)) drivers = "x11";
  if (Set(environment.wayland_display)) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (drivers.empty()) return {VideoDriverSource::kNoDisplay, {}};
  return {VideoDriverSource::kDesktop, drivers};
}

}  // namespace veldrix::platform::window
