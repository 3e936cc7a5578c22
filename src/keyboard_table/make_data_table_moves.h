// The Make Data Table menu's decisions and its erase question, as pure functions of the
// highlighted item and a key.
#pragma once

#include "platform/platform.h"

namespace veldrix::keyboard_table {

inline constexpr int kMakeDataTableItemCount = 6;  // items 1-6, 6 R)eturn

enum class MenuAction {
  kNone,   // a key the menu ignores
  kMove,   // the highlight moved: draw the items again
  kRun,    // run `command`
  kLeave,  // back to the caller
};

// The menu's commands, numbered as their items 1-5 (item 6 R)eturn leaves).
enum class MakeDataTableCommand {
  kNone,
  kTitleAndLabels,    // K
  kErase,             // E
  kImportActiveFile,  // I
  kMakeActive,        // M
  kCreateGraphs,      // C
};

struct MakeDataTableStep {
  int current;  // the highlighted item afterwards
  MenuAction action = MenuAction::kNone;
  MakeDataTableCommand command = MakeDataTableCommand::kNone;  // for kRun
  bool operator==(const MakeDataTableStep&) const = default;
};

// The item number of a command.
constexpr int ItemOf(MakeDataTableCommand command) {
  return static_cast<int>(command);
}

// Up and Down (and Alt+F1, Alt+F9) move the highlight round; Enter runs the highlighted item
// (R)eturn leaves); Esc and R leave; K, E, I, M and C (either case) run their item.
MakeDataTableStep NextMakeDataTableStep(int current, platform::PcKey key);

enum class EraseAnswer { kAsk, kYes, kNo };

// The erase question: Y (either case) erases; N and Esc keep the table; other keys ask on.
EraseAnswer NextEraseAnswer(platform::PcKey key);

}  // namespace veldrix::keyboard_table
