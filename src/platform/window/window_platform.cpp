#include "platform/window/window_platform.h"

#include "platform/terminal/printer_factory.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_signals.h"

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
      printer_(terminal::MakePrinter(system_)),
      platform_{text_,     graphics_, keyboard_, speaker_,        clock_,
                commands_, *printer_, system_,   WindowHardware()} {}

WindowPlatform::~WindowPlatform() {
  Shutdown();
}

bool WindowPlatform::Open(std::string& error) {
  if (session_.IsOpen()) return true;
  // Interrupt, terminate and hang-up (closing the window is one) end the program as they do
  // in a terminal; there is just no terminal to put back.
  if (!terminal::InstallSignalHandlers()) {
    error = "The program could not set up its signal handling.";
    return false;
  }
  SessionSettings settings;
  settings.blink = !terminal::SettingIsOff(system_.GetEnv("VELDRIX_BLINK"));
  speaker_.SetEnabled(!terminal::SettingIsOff(system_.GetEnv("VELDRIX_SOUND")));
  if (!session_.Open(settings, error)) {
    terminal::RemoveSignalHandlers();
    return false;
  }
  return true;
}

void WindowPlatform::HoldScreen() {
  if (!session_.IsOpen()) return;
  bool closed = false;
  session_.SetOnClose([&closed] { closed = true; });
  while (!closed && !session_.TakeKey()) session_.Wait(60000, true);
}

void WindowPlatform::Shutdown() {
  if (!session_.IsOpen()) return;
  speaker_.Shutdown();
  session_.Close();
  session_.sdl().SDL_Quit();
  terminal::RemoveSignalHandlers();
}

}  // namespace veldrix::platform::window
