// The two menus' commands as data: for each menu and hot key, the operation it starts, the item
// it highlights, whether it needs an active table (and the notice when there is none), the
// screen slot it restores and the border it leaves. The menu driver runs one loop over it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/screen_types.h"
#include "shell/menu_keys.h"

namespace veldrix::shell {

enum class MenuOperation {
  kNone,              // the key means nothing in this menu
  kRedraw,            // only the items, prompt and highlight are drawn again
  kImportTable,       // V: ImportTableFile(1)
  kImportSylk,        // S: ImportTableFile(2)
  kImportDif,         // D: ImportTableFile(3)
  kMakeDataTable,     // M: MakeDataTableMenu
  kLookAtTable,       // L: the table view and its browse
  kExchange,          // E: ExchangeRowsColumns
  kCreateGraphs,      // C: to the Graph Options Menu
  kQuitConfirmation,  // Q: the quit question
  kBarChart,          // B: the bar-chart loop
  kColumnChart,       // C: the column chart of the whole table
  kLineChart,         // L
  kPieChart,          // P
  kSnapshotName,      // N: the snapshot-name dialog
  kSaveTable,         // S: the Save Table dialog
  kReturn,            // R: back to the Main Menu
};

// The screen save slots of the two menus' screens.
inline constexpr int kMainMenuSlot = 1;
inline constexpr int kGraphMenuSlot = 2;

struct MenuCommand {
  MenuKind menu;
  char key;
  MenuOperation operation;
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

}  // namespace veldrix::shell
