#include "app/display_choice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "charts/chart_font.h"
#include "platform/back_ends.h"

namespace veldrix::app {

namespace {

// A variable set to the empty string counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Standard input may be redirected while the process still has a controlling terminal, so /dev/tty
// is tried next; opening it fails when there is none.
bool HaveTerminal() {
  if (isatty(STDIN_FILENO) != 0) return true;
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayFacts& facts) {
  // The flag is tested before the setting, so with --window an unknown VELDRIX_DISPLAY value draws
  // no warning.
  if (facts.window_flag) return {DisplayKind::kWindow, {}};
  std::string warning;
  if (facts.display_setting && !facts.display_setting->empty()) {
    if (*facts.display_setting == "window") return {DisplayKind::kWindow, {}};
    if (*facts.display_setting == "terminal") return {DisplayKind::kTerminal, {}};
    warning = "VELDRIX_DISPLAY is \"" + *facts.display_setting +
              "\"; it can be \"window\" or \"terminal\". Choosing by itself.";
  }
  // The window needs both no terminal and a desktop. With neither, the terminal is still chosen,
  // and opening it decides whether the program can run.
  if (!facts.have_terminal && facts.have_desktop) return {DisplayKind::kWindow, warning};
  return {DisplayKind::kTerminal, warning};
}

DisplayFacts FactsOfThisProcess(bool window_flag) {
  DisplayFacts facts;
  facts.window_flag = window_flag;
  if (const char* setting = std::getenv("VELDRIX_DISPLAY")) facts.display_setting = setting;
  facts.have_terminal = HaveTerminal();
  facts.have_desktop = Set("DISPLAY") || Set("WAYLAND_DISPLAY");
  return facts;
}

platform::Result<std::unique_ptr<platform::InteractiveDisplay>> OpenDisplay(const char* argv0,
                                                                            bool window_flag) {
  const DisplayChoice choice = ChooseDisplay(FactsOfThisProcess(window_flag));
  if (!choice.warning.empty()) std::fprintf(stderr, "veldrix2: %s\n", choice.warning.c_str());
  if (choice.kind == DisplayKind::kWindow) return platform::OpenWindowDisplay(argv0);
  // The chart font: symbols mode shows the chart's text as text.
  return platform::OpenTerminalDisplay(argv0, charts::ChartFont());
}

}  // namespace veldrix::app
