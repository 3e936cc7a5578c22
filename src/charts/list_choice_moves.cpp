#include "charts/list_choice_moves.h"

#include "platform/key_codes.h"

namespace veldrix::charts {

ListStep NextListStep(int choice, int entries, bool numbered, platform::PcKey key) {
  if (key.ascii == 0) {
    // The scan code is upper-cased like a character: Alt+F1 (104, an 'h') counts as Up (72,
    // 'H') and Alt+F9 (112, 'p') as Down (80, 'P'), as they always have.
    key.scan = platform::UpperCaseKey(key.scan);
    if (key.scan == platform::scan::kUp)
      return {choice == 1 ? entries : choice - 1, ListAction::kMove};
    if (key.scan == platform::scan::kDown)
      return {choice == entries ? 1 : choice + 1, ListAction::kMove};
    return {choice};
  }
  if (key.ascii == '\r') return {choice, ListAction::kAccept};
  if (key.ascii == '\x1b') return {choice, ListAction::kCancel};
  int picked = 0;
  if (numbered) {
    // Single keys only, so columns 10 to 12 are reached with the arrows.
    if (key.ascii >= '1' && key.ascii <= '9' && key.ascii - '0' <= entries)
      picked = key.ascii - '0';
  } else {
    // ASCII letters only: keys are code page 437 bytes whatever the locale.
    const int letter = key.ascii >= 'a' && key.ascii <= 'z' ? key.ascii - 'a' : key.ascii - 'A';
    if (letter >= 0 && letter < entries) picked = letter + 1;
  }
  if (picked == 0) return {choice};
  return {picked, ListAction::kPick};
}

}  // namespace veldrix::charts
