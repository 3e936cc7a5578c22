// RunMenu: runs either menu. It lays out the items in the box the shell has drawn, moves the
// highlight, starts the operation of each command key and puts its own screen back from the
// screen save buffer afterwards (slot 1 for the Main Menu, slot 2 for Graph Options).
#pragma once

#include <string_view>

#include "console/console.h"
#include "shell/menu_keys.h"
#include "shell/menu_operations.h"
#include "shell/shell_state.h"
#include "table/active_table.h"

namespace veldrix::shell {

// What the menus work on, passed to RunMenu as one bundle.
struct MenuContext {
  console::Console& console;
  ShellState& shell;
  table::TableState& tables;
  const MenuOperations& operations;
};

enum class MenuExit {
  kSwitchMenu,  // Main Menu: to Graph Options (MenuChoice 7); Graph Options: back
  kEndProgram,  // the quit confirmation was confirmed with Esc
};

// RunMenu(items, x, y, c): the menu's items, their place and colours follow from its kind.
MenuExit RunMenu(MenuContext& context, MenuKind kind);

inline constexpr std::string_view kQuitPrompt = " [Enter] to redo;  [Esc] to confirm. ";
inline constexpr std::string_view kFarewell = "Thank you for using VELDRIX2.EXE";

}  // namespace veldrix::shell
