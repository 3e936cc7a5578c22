// How a menu pass reads its key: a pure decision from the menu, the highlighted item and the
// polled key string, kept apart from the operations the keys start.
#pragma once

#include <string>
#include <string_view>

#include "shell/menu_items.h"

namespace veldrix::shell {

enum class MenuKind { kMain, kGraphOptions };

enum class MenuAction {
  kIdle,    // no key, or one that means nothing here: the idle step
  kMoveUp,  // highlight moved; `selection` holds the new item
  kMoveDown,
  kQuitConfirmation,  // Main Menu: Esc, or Enter on Q)uit
  kReturn,            // Graph Options Menu: Esc
  kHotKey,            // a command letter: `hot_key`; for Enter, `sets_choice` too
};

struct MenuStep {
  MenuAction action = MenuAction::kIdle;
  int selection = 0;         // the highlighted item after the step
  char hot_key = 0;          // for kHotKey: one of V S D N M L E C B P R Q
  bool sets_choice = false;  // Enter: MenuChoice := the highlighted item first
  bool operator==(const MenuStep&) const = default;
};

// The whole key string upper-cased, scan codes of extended keys included (so Alt+F1, scan 104
// 'h', becomes Up, 72 'H', and Alt+F9, scan 112 'p', becomes Down, 80 'P').
std::string UpperKey(std::string_view key);

// The first matching rule wins: Enter, Esc, a command letter, Up, Down, anything else idle.
MenuStep NextMenuStep(MenuKind kind, int selection, const MenuItems& items, std::string_view key);

}  // namespace veldrix::shell
