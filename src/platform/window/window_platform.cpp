#include "platform/window/window_platform.h"

#include <csignal>

#include "platform/host/fatal_signals.h"
#include "platform/host/printer_factory.h"
#include "platform/host/setting_switch.h"
#include "platform/window/video_driver_choice.h"

namespace veldrix::platform::window {

namespace {

// A colour VGA, as the terminal reports it too.
DisplayHardware WindowHardware() {
  DisplayHardware hardware;        // the defaults are a colour VGA's 80x25 text mode
  hardware.equipment_word = 0x20;  // initial video mode bits: 80x25 colour
  return hardware;
}

}  // namespace

WindowPlatform::WindowPlatform(const char* argv0)
    : system_(argv0 != nullptr ? argv0 : ""),
      printer_(host::MakePrinter(system_)),
      platform_{text_,     graphics_, keyboard_, speaker_,        clock_,
                commands_, *printer_, system_,   WindowHardware()} {}

WindowPlatform::~WindowPlatform() {
  Shutdown();
}

Result<void> WindowPlatform::Open() {
  if (session_.IsOpen()) return {};
  const VideoDriverChoice video =
      ChooseVideoDrivers({system_.GetEnv("DISPLAY"), system_.GetEnv("WAYLAND_DISPLAY"),
                          system_.GetEnv("SDL_VIDEODRIVER")});
  if (video.source == VideoDriverSource::kNoDisplay) return Unexpected(Failure{kNoDisplayMessage});
  // Interrupt, terminate and hang-up end the program as they do in a terminal; there is just
  // no terminal to put back.
  installed_signals_ = !host::FatalSignalHandlersInstalled();
  host::InstallFatalSignalHandlers();
  SessionSettings settings;
  // Closing the window, or losing it from outside, is the window's hang-up.
  settings.on_close = [] { host::EndAsOnSignal(SIGHUP); };
  settings.video_drivers = video.drivers;
  settings.blink = !host::SettingIsOff(system_.GetEnv("VELDRIX_BLINK"));
  speaker_.SetEnabled(!host::SettingIsOff(system_.GetEnv("VELDRIX_SOUND")));
  Result<void> opened = session_.Open(settings);
  if (!opened && installed_signals_) host::RemoveFatalSignalHandlers();
  return opened;
}

void WindowPlatform::HoldScreen() {
  if (!session_.IsOpen()) return;
  bool closed = false;
  session_.SetOnClose([&closed] { closed = true; });
  while (!closed && !session_.TakeKey()) session_.Wait(Keyboard::kUntilInput, true);
}

void WindowPlatform::Shutdown() {
  if (!session_.IsOpen()) return;
  speaker_.Shutdown();
  session_.Close();
  session_.sdl().SDL_Quit();
  if (installed_signals_) host::RemoveFatalSignalHandlers();
}

}  // namespace veldrix::platform::window
