#include "shell/shell_loop.h"

#include "console/boxes.h"
#include "console/video.h"
#include "shell/menu_items.h"
#include "shell/menu_screens.h"

namespace veldrix::shell {

using namespace veldrix::console;

void RunShellLoop(MenuContext& context) {
  Console& console = context.console;
  ShellState& shell = context.shell;
  for (;;) {
    Color(console, std::nullopt, std::nullopt, 1);
    if (shell.MainScreenStale) {
      shell.MainScreenStale = false;
      MainMenuScreen(console);
      if (shell.NoticePending) {
        MakerNotice(console);
        shell.NoticePending = false;
      }
      SaveScreen(console, 1);
    } else {
      RestoreScreen(console, 1);
    }
    if (RunMenu(context, MainMenuItems(), 1, 0, 13) == MenuExit::kEndProgram) return;
    if (shell.MenuChoice == kMainCreateGraphsItem) {
      Color(console, std::nullopt, std::nullopt, 4);
      GraphOptionsScreen(console);
      SaveScreen(console, 2);
      RunMenu(context, GraphOptionsItems(), 3, 3, 12);
      Color(console, 7, 0, 0);
    }
  }
}

}  // namespace veldrix::shell
