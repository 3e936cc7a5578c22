/*
 * Keeps one constant row for each pair of menu and hot key, and finds rows by that pair. The menu
 * driver asks FindMenuCommand for the row of a pressed key and then follows the row's fields, so
 * an item number, border or notice is changed in the table and not in the driver. The table is
 * fixed at compile time, so the span and the pointers handed out stay valid for the whole run.
 */
#include "shell/menu_commands.h"

#include <algorithm>

namespace veldrix::shell {

namespace {

using console::Colour;
using Op = MenuOperation;
constexpr MenuKind kMain = MenuKind::kMain;
constexpr MenuKind kGraph = MenuKind::kGraphOptions;

// clang-format off
constexpr MenuCommand kCommands[] = {
//  menu    key  operation              item  table  notice             col  highlight backdrop slot            border          fresh
    {kMain,  'V', Op::kImportTable,       1, false, {},                  0, false,  false,  kMainMenuSlot,  Colour::kBlue, true},
    {kMain,  'S', Op::kImportSylk,        2, false, {},                  0, false,  false,  kMainMenuSlot,  Colour::kBlue, true},
    {kMain,  'D', Op::kImportDif,         3, false, {},                  0, false,  false,  kMainMenuSlot,  Colour::kBlue, true},
    {kMain,  'M', Op::kMakeDataTable,     4, false, {},                  0, true,  false,  kMainMenuSlot,  Colour::kBlue, true},
    {kMain,  'L', Op::kLookAtTable,       5, true,  kNoDataToLookAt,   23, false,  false,  kMainMenuSlot,  Colour::kBlue, false},
    {kMain,  'E', Op::kExchange,          6, true,  kNoDataToExchange, 23, true,  false,  kMainMenuSlot,  std::nullopt,  false},
    {kMain,  'C', Op::kCreateGraphs,      7, true,  kNoDataToGraph,    24, false,  false,  0,              std::nullopt,  false},
    {kMain,  'N', Op::kRedraw},
    {kMain,  'B', Op::kRedraw},
    {kMain,  'P', Op::kRedraw},
    {kMain,  'Q', Op::kQuitConfirmation},
    {kGraph, 'B', Op::kBarChart,          1, false, {},                  0, false,  false,  kGraphMenuSlot, std::nullopt,  false},
    {kGraph, 'C', Op::kColumnChart,       2, false, {},                  0, true,  false,  kGraphMenuSlot, Colour::kRed,  false},
    {kGraph, 'L', Op::kLineChart,         3, false, {},                  0, true,  false,  kGraphMenuSlot, Colour::kRed,  false},
    {kGraph, 'P', Op::kPieChart,          4, false, {},                  0, false,  false,  kGraphMenuSlot, Colour::kRed,  false},
    {kGraph, 'N', Op::kSnapshotName,      5, false, {},                  0, false,  true,  kGraphMenuSlot, std::nullopt,  false},
    {kGraph, 'S', Op::kSaveTable,         6, false, {},                  0, false,  true,  kGraphMenuSlot, Colour::kRed,  true},
    {kGraph, 'R', Op::kReturn,            7},
    {kGraph, 'D', Op::kRedraw,            0, false, {},                  0, false,  false,  0,              std::nullopt,  true},
    {kGraph, 'V', Op::kNone,              0, false, {},                  0, false,  false,  0,              std::nullopt,  true},
    {kGraph, 'M', Op::kNone,              0, false, {},                  0, false,  false,  0,              std::nullopt,  true},
};
// clang-format on

}  // namespace

// Rows written with only a few values take the defaults of MenuCommand: Main Menu N has item 0 and
// slot 0. That works only because the driver returns from such operations before it reads either
// field.
std::span<const MenuCommand> MenuCommands() {
  return kCommands;
}

// Both fields have to match, because the menus share letters: S is kImportSylk in the Main Menu
// and kSaveTable in the Graph Options Menu. The comparison is exact, so a lower-case letter finds
// nothing.
const MenuCommand* FindMenuCommand(MenuKind menu, char key) {
  // The first match wins, so a second row for the same menu and key would never be reached.
  const auto* found =
      std::find_if(std::begin(kCommands), std::end(kCommands),
                   [&](const MenuCommand& c) { return c.menu == menu && c.key == key; });
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace veldrix::shell
