// RunMenu: runs either menu. It lays out the items in the box the shell has drawn, moves the
// highlight, starts the operation of each command key and puts its own screen back from the
// screen save buffer afterwards (slot 1 for the Main Menu, slot 2 for Graph Options).
#pragma once

#include <string_view>

#include "console/console.h"
#include "shell/menu_items.h"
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

// x and y offset the layout; y = 0 gives the Main Menu's behaviour, any other value that of
// the Graph Options Menu. c is the attribute of the item labels.
MenuExit RunMenu(MenuContext& context, const MenuItems& items, int x, int y, int c);

// The "No Active File" messages of the Main Menu.
inline constexpr std::string_view kNoDataToLookAt = "No Active File - No Data to Look At";
inline constexpr std::string_view kNoDataToExchange = "No Active File - No Data to Exchange";
inline constexpr std::string_view kNoDataToGraph = "No Active File - No Data to Graph";
inline constexpr std::string_view kQuitPrompt = " [Enter] to redo;  [Esc] to confirm. ";
inline constexpr std::string_view kFarewell = "Thank you for using VELDRIX2.EXE";

}  // namespace veldrix::shell
