// RunMenu: runs either menu. It lays out the items in the box the shell has drawn, moves the
// highlight, does what each command key's row of the command table says (starting an operation
// of another subsystem through MenuOperations, or a step of its own), puts its own screen back
// from the screen save buffer afterwards (slot 1 for the Main Menu, slot 2 for Graph Options)
// and returns the menu the shell shows next.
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
  MenuOperations& operations;
};

// Where the shell goes when a menu returns.
enum class NextMenu {
  kMain,          // Graph Options left: R, Esc, Enter on R)eturn
  kGraphOptions,  // Main Menu C or Enter on C)reate, or M asking for graphs, with a table active
  kEndProgram,    // the quit confirmation was confirmed with Esc
};

// RunMenu(items, x, y, c): the menu's items, their place and colours follow from its kind.
NextMenu RunMenu(MenuContext& context, MenuKind kind);

inline constexpr std::string_view kQuitPrompt = " [Enter] to redo;  [Esc] to confirm. ";
inline constexpr std::string_view kFarewell = "Thank you for using VELDRIX2.EXE";

}  // namespace veldrix::shell
