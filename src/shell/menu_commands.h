// The two menus' commands as data: for each menu and hot key, what it does (an operation of
// another subsystem, or a step of the menu's own), the item it highlights, whether it needs an
// active table (and the notice when there is none), the screen slot it restores and the border
// it leaves. The menu driver runs one loop over it, and the menus' command letters are its keys.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "console/screen_types.h"
#include "shell/menu_items.h"
#include "shell/menu_operations.h"

namespace veldrix::shell {

// What the menu does itself for a command that starts no operation.
enum class MenuDuty {
  kNothing,           // the key means nothing in this menu
  kRedraw,            // only the items, prompt and highlight are drawn again
  kMakeDataTable,     // M: the Make Data Table menu, and on to Graph Options when it asks
  kCreateGraphs,      // C: to the Graph Options Menu
  kQuitConfirmation,  // Q: the quit question
  kReturn,            // R: back to the Main Menu
};

// The screen save slots of the two menus' screens.
inline constexpr int kMainMenuSlot = 1;
inline constexpr int kGraphMenuSlot = 2;

struct MenuCommand {
  MenuKind menu;
  char key;
  // An operation is started between the menu's checks and its screen put back (the fields
  // below); a duty is the menu's own.
  std::variant<MenuOperation, MenuDuty> does = MenuDuty::kNothing;
  int item = 0;               // highlighted afterwards (and before, with highlight_first)
  bool needs_table = false;   // without an active table: the notice, nothing else
  std::string_view notice{};  // the "No Active File" text and its column
  int notice_column = 0;
  bool highlight_first = false;             // the item is highlighted before the operation runs
  bool backdrop_first = false;              // DialogBackdrop(0) before the operation
  int slot = 0;                             // restored after the operation
  std::optional<console::Colour> border{};  // set after the operation
  bool ends_fresh_start = false;            // V, S, D and M end FreshStart, in both menus
};

// The "No Active File" notices of the Main Menu.
inline constexpr std::string_view kNoDataToLookAt = "No Active File - No Data to Look At";
inline constexpr std::string_view kNoDataToExchange = "No Active File - No Data to Exchange";
inline constexpr std::string_view kNoDataToGraph = "No Active File - No Data to Graph";

// Every hot key of both menus; a key not listed for a menu does nothing there.
std::span<const MenuCommand> MenuCommands();

// The command of `key` in `menu`, or nullptr.
const MenuCommand* FindMenuCommand(MenuKind menu, char key);

// Whether the upper-case letter is a command key of either menu: such a key is read as a
// command in both menus, and the menu it means nothing in does nothing with it.
bool IsCommandLetter(char key);

}  // namespace veldrix::shell
