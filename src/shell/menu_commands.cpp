#include "shell/menu_commands.h"

#include <algorithm>

namespace veldrix::shell {

namespace {

using console::Colour;
using Op = MenuOperation;
using Duty = MenuDuty;
constexpr MenuKind kMain = MenuKind::kMain;
constexpr MenuKind kGraph = MenuKind::kGraphOptions;

// clang-format off
constexpr MenuCommand kCommands[] = {
    // The Main Menu.
    {.menu = kMain, .key = 'V', .does = Op::kImportTable, .item = 1,
     .slot = kMainMenuSlot, .border = Colour::kBlue, .ends_fresh_start = true},
    {.menu = kMain, .key = 'S', .does = Op::kImportSylk, .item = 2,
     .slot = kMainMenuSlot, .border = Colour::kBlue, .ends_fresh_start = true},
    {.menu = kMain, .key = 'D', .does = Op::kImportDif, .item = 3,
     .slot = kMainMenuSlot, .border = Colour::kBlue, .ends_fresh_start = true},
    {.menu = kMain, .key = 'M', .does = Duty::kMakeDataTable, .item = 4, .highlight_first = true,
     .slot = kMainMenuSlot, .border = Colour::kBlue, .ends_fresh_start = true},
    {.menu = kMain, .key = 'L', .does = Op::kLookAtTable, .item = 5,
     .needs_table = true, .notice = kNoDataToLookAt, .notice_column = 23,
     .slot = kMainMenuSlot, .border = Colour::kBlue},
    {.menu = kMain, .key = 'E', .does = Op::kExchange, .item = 6,
     .needs_table = true, .notice = kNoDataToExchange, .notice_column = 23,
     .highlight_first = true, .slot = kMainMenuSlot},
    {.menu = kMain, .key = 'C', .does = Duty::kCreateGraphs, .item = 7,
     .needs_table = true, .notice = kNoDataToGraph, .notice_column = 24},
    // The Graph Options Menu's letters N, B and P only redraw the Main Menu.
    {.menu = kMain, .key = 'N', .does = Duty::kRedraw},
    {.menu = kMain, .key = 'B', .does = Duty::kRedraw},
    {.menu = kMain, .key = 'P', .does = Duty::kRedraw},
    {.menu = kMain, .key = 'Q', .does = Duty::kQuitConfirmation},

    // The Graph Options Menu.
    {.menu = kGraph, .key = 'B', .does = Op::kBarChart, .item = 1, .slot = kGraphMenuSlot},
    {.menu = kGraph, .key = 'C', .does = Op::kColumnChart, .item = 2, .highlight_first = true,
     .slot = kGraphMenuSlot, .border = Colour::kRed},
    {.menu = kGraph, .key = 'L', .does = Op::kLineChart, .item = 3, .highlight_first = true,
     .slot = kGraphMenuSlot, .border = Colour::kRed},
    {.menu = kGraph, .key = 'P', .does = Op::kPieChart, .item = 4,
     .slot = kGraphMenuSlot, .border = Colour::kRed},
    {.menu = kGraph, .key = 'N', .does = Op::kSnapshotName, .item = 5, .backdrop_first = true,
     .slot = kGraphMenuSlot},
    {.menu = kGraph, .key = 'S', .does = Op::kSaveTable, .item = 6, .backdrop_first = true,
     .slot = kGraphMenuSlot, .border = Colour::kRed, .ends_fresh_start = true},
    {.menu = kGraph, .key = 'R', .does = Duty::kReturn, .item = 7},
    // The Main Menu's D redraws the Graph Options Menu, its V and M do nothing; all three end
    // FreshStart as they do there.
    {.menu = kGraph, .key = 'D', .does = Duty::kRedraw, .ends_fresh_start = true},
    {.menu = kGraph, .key = 'V', .does = Duty::kNothing, .ends_fresh_start = true},
    {.menu = kGraph, .key = 'M', .does = Duty::kNothing, .ends_fresh_start = true},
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

bool IsCommandLetter(char key) {
  return std::any_of(std::begin(kCommands), std::end(kCommands),
                     [&](const MenuCommand& c) { return c.key == key; });
}

}  // namespace veldrix::shell
