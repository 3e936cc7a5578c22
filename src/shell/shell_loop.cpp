#include "shell/shell_loop.h"

#include "console/boxes.h"
#include "console/palette.h"
#include "console/video.h"
#include "shell/menu_commands.h"
#include "shell/menu_screens.h"

namespace veldrix::shell {

using namespace veldrix::console;

void RunShellLoop(MenuContext& context) {
  Console& console = context.console;
  ShellState& shell = context.shell;
  for (;;) {
    SetBorder(console, Colour::kBlue);
    if (shell.MainScreenStale) {
      shell.MainScreenStale = false;
      MainMenuScreen(console);
      if (shell.NoticePending) {
        MakerNotice(console);
        shell.NoticePending = false;
      }
      SaveScreen(console, kMainMenuSlot);
    } else {
      RestoreScreen(console, kMainMenuSlot);
    }
    const NextMenu next = RunMenu(context, MenuKind::kMain);
    if (next == NextMenu::kEndProgram) return;
    if (next == NextMenu::kGraphOptions) {
      SetBorder(console, Colour::kRed);
      GraphOptionsScreen(console);
      SaveScreen(console, kGraphMenuSlot);
      RunMenu(context, MenuKind::kGraphOptions);  // it returns only for the Main Menu
      SetColours(console, console::palette::kPlain);
      SetBorder(console, Colour::kBlack);
    }
  }
}

}  // namespace veldrix::shell
