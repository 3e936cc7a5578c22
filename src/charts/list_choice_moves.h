// The choice lists' decisions (a column of the table, a wedge of the pie), as a pure function
// of the choice and a key.
#pragma once

#include "platform/platform.h"

namespace veldrix::charts {

enum class ListAction {
  kNone,    // a key the list ignores
  kMove,    // the highlight moved; the list goes on
  kPick,    // a numbered or lettered key chose an entry; the list ends
  kAccept,  // Enter: the list ends with the choice as it is
  kCancel,  // Esc
};

struct ListStep {
  int choice;
  ListAction action = ListAction::kNone;
  bool operator==(const ListStep&) const = default;
};

// entries >= 1 and choice in 1..entries. Up and Down (and Alt+F1, Alt+F9) move round the list; in
// numbered mode the digits 1-9 pick their entry, in lettered mode the letters from A (either case)
// do. numbered: the column list (kColumnEntries), otherwise the wedge list.
ListStep NextListStep(int choice, int entries, bool numbered, platform::PcKey key);

}  // namespace veldrix::charts
