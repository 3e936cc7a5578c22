#include "platform/terminal/terminal_platform.h"

#include "platform/host/printer_factory.h"
#include "platform/host/setting_switch.h"
#include "platform/terminal_conversation/terminal_signals.h"

namespace veldrix::platform::terminal {

namespace {

DisplayHardware TerminalHardware() {
  DisplayHardware hardware;
  hardware.adapter_bits = 144;     // a colour VGA
  hardware.equipment_word = 0x20;  // initial video mode bits: 80x25 colour
  hardware.video_mode = 3;
  hardware.columns = kTextColumns;
  hardware.rows = kTextRows;
  return hardware;
}

}  // namespace

TerminalPlatform::TerminalPlatform(const char* argv0, CellFont chart_font)
    : system_(argv0 != nullptr ? argv0 : ""),
      graphics_(screen_, chart_font),
      printer_(host::MakePrinter(system_, chart_font)),
      platform_{screen_,   answered_graphics_, keyboard_, speaker_,          clock_,
                commands_, *printer_,          system_,   TerminalHardware()} {}

TerminalPlatform::~TerminalPlatform() {
  Shutdown();
}

Result<void> TerminalPlatform::Open() {
  if (screen_.IsOpen()) return {};
  // Before curses starts: it leaves alone the signals that already have handlers.
  if (!InstallSignalHandlers()) {
    return Unexpected(Failure{"The program could not set up its signal handling."});
  }
  ScreenSettings settings;
  settings.blink = !host::SettingIsOff(system_.GetEnv("VELDRIX_BLINK"));
  settings.charset = CharsetChoiceFrom(system_.GetEnv("VELDRIX_CHARSET").value_or(""));
  speaker_.SetEnabled(!host::SettingIsOff(system_.GetEnv("VELDRIX_SOUND")));
  if (Result<void> opened = screen_.Open(settings); !opened) {
    // A failed Open leaves no handlers behind, so it can be tried again.
    RemoveSignalHandlers();
    return opened;
  }
  termios modes{};
  bool have_modes = screen_.SavedModes(modes);
  // Only an open screen has the descriptor, saved modes and reset sequence; null stands for modes
  // that could not be read.
  SetTerminalRestore(screen_.OutputFd(), have_modes ? &modes : nullptr, screen_.ResetSequence());
  keyboard_.UseScreenCharset();
  keyboard_.SendQueries(system_.GetEnv("TERM").value_or(""));
  return {};
}

void TerminalPlatform::AnsweredGraphics::PresentImage(
    std::span<const uint8_t, kGraphicsBytes> image) {
  // Outside graphics mode nothing is shown, so nothing is waited for.
  if (terminal_.InGraphicsMode()) terminal_.TakeAnswers(keyboard_.AwaitAnswers());
  terminal_.PresentImage(image);
}

void TerminalPlatform::Shutdown() {
  if (!screen_.IsOpen()) return;
  // Must precede Close, which gives up the descriptor registered for the restore.
  ClearTerminalRestore();
  screen_.Close();
  RemoveSignalHandlers();
}

}  // namespace veldrix::platform::terminal
