// The Make Data Table menu's decisions, as pure functions of the highlighted item and a key.
#pragma once

#include "platform/platform.h"

namespace veldrix::keyboard_table {

inline constexpr int kMakeDataTableItemCount = 6;  // items 1-6, 6 R)eturn

enum class MenuAction {
  kNone,   // a key the menu ignores
  kMove,   // the highlight moved: draw the items again
  kRun,    // run command `item` (1-5)
  kLeave,  // back to the caller
};

struct MakeDataTableStep {
  int current;  // the highlighted item afterwards
  MenuAction action = MenuAction::kNone;
  int item = 0;  // for kRun
  bool operator==(const MakeDataTableStep&) const = default;
};

// Up and Down (and Alt+F1, Alt+F9) move the highlight round; Enter runs the highlighted item
// (R)eturn leaves); Esc and R leave; K, E, I, M and C (either case) run their item.
MakeDataTableStep NextMakeDataTableStep(int current, platform::PcKey key);

enum class EraseAnswer { kAsk, kYes, kNo };

// The erase question: Y (either case) erases; N and Esc keep the table; other keys ask on.
EraseAnswer NextEraseAnswer(platform::PcKey key);

}  // namespace veldrix::keyboard_table
