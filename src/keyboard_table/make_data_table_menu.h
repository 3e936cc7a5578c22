// The Make Data Table menu: type the keyboard table in, erase it, import part of the active
// table into it, make it the active table, go on to the charts, or return.
#pragma once

#include <array>
#include <string_view>

#include "console/console.h"
#include "keyboard_table/import_active_file.h"
#include "keyboard_table/keyboard_table_state.h"
#include "table/active_table.h"

namespace veldrix::keyboard_table {

inline constexpr std::array<std::string_view, 6> kMakeDataTableItems{
    "K)eyboard data entry",        "E)rase keyboard table",     "I)mport active file",
    "M)ake keyboard table active", "C)reate graphs/disk files", "R)eturn to Main Menu"};

struct MakeDataTableResult {
  // True when the user asked for the charts with a table active: the caller recomputes the
  // table statistics, goes to the Graph Options Menu and, when that menu is left, calls
  // MakeDataTableMenu again.
  bool CreateGraphsRequested = false;
  // True together with CreateGraphsRequested: the Main Menu screen has to be built again rather
  // than restored when it is next shown.
  bool MainScreenStale = false;
};

// Runs the menu until R, Esc, Enter on R)eturn, or C with a table active. Called with the
// border colour already 8; the caller restores its own screen afterwards. Between commands
// the menu rebuilds its screen on top of the Main Menu screen kept in screen slot 1.
// I)mport picks its block with pick_block.
MakeDataTableResult MakeDataTableMenu(console::Console& console, KeyboardTableState& state,
                                      table::TableState& table, const BlockPicker& pick_block);

// A command's "No Active File" text and the column it starts at.
struct NoActiveFile {
  std::string_view text;
  int column;
};
inline constexpr NoActiveFile kNoDataToImport{"No Active File - No Data to Import", 23};
inline constexpr NoActiveFile kNoDataToGraph{"No Active File - No Data to Graph", 24};

// The two-second notice for a command that needs an active table.
void NoActiveFileNotice(console::Console& console, NoActiveFile notice);

}  // namespace veldrix::keyboard_table
