// How a menu pass reads its key: a pure decision from the menu, the highlighted item and the
// polled key, kept apart from the operations the keys start; and the quit question's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/menu_items.h"

namespace veldrix::shell {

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
  char hot_key = 0;          // for kHotKey: a letter of the command table (IsCommandLetter)
  bool sets_choice = false;  // Enter: MenuChoice := the highlighted item first
  bool operator==(const MenuStep&) const = default;
};

// The key upper-cased as the menus compare it: the character of an ordinary key, the scan code
// of an extended key (so Alt+F1, scan 104 'h', becomes Up, 72 'H', and Alt+F9, scan 112 'p',
// becomes Down, 80 'P'). ASCII letters only.
platform::PcKey UpperKey(platform::PcKey key);

// The first matching rule wins: no key idle, Enter, Esc, a command letter (a letter of either
// menu's commands, which each menu then reads as its own), Up, Down, anything else idle.
MenuStep NextMenuStep(MenuKind kind, int selection, const MenuItems& items,
                      std::optional<platform::PcKey> key);

enum class QuitAnswer {
  kAskOn,  // any other key: the question stays
  kQuit,   // Esc confirms
  kRedo,   // Enter goes back to the menu
};

// The quit question: only Esc and Enter answer it.
QuitAnswer NextQuitAnswer(platform::PcKey key);

}  // namespace veldrix::shell
