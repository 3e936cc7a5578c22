#include "table_dialogs/picker_moves.h"

#include <algorithm>

namespace veldrix::table_dialogs {

namespace {

// Up and Down need more than one list row.
constexpr int kFewestForRows = 5;
// With more names than this, the last item of a column slot may be out of the window, so Up
// from the first row does not wrap.
constexpr int kMostForUpWrap = 31;

int LastListRow(int count) {
  return PickerListRow(count);
}

}  // namespace

PickerStep NextPickerState(const PickerState& state, PickerMove move) {
  PickerStep step{state, PickerScroll::kNone};
  const int n = state.count;
  const int s = state.selected;
  if (n <= 0) return step;
  const int slot = PickerSlot(s);
  const int row = PickerListRow(s);
  int& next = step.state.selected;

  switch (move) {
    case PickerMove::kLeft:
      next = slot == 1 ? std::min(s + 3, n) : s - 1;
      break;
    case PickerMove::kRight:
      next = (slot == kPickerSlots || s == n) ? s - (slot - 1) : s + 1;
      break;
    case PickerMove::kUp:
      if (n < kFewestForRows) break;
      if (state.offset > 0) {
        next = s - kPickerSlots;
        --step.state.offset;
        step.scroll = PickerScroll::kDown;
      } else if (row == 1) {
        if (n > kMostForUpWrap) break;
        int lowest = s;
        while (lowest + kPickerSlots <= n) lowest += kPickerSlots;
        next = lowest;
      } else {
        next = s - kPickerSlots;
      }
      break;
    case PickerMove::kDown:
      if (n < kFewestForRows) break;
      if (row < kPickerWindowRows) {
        next = s + kPickerSlots <= n ? s + kPickerSlots : slot;
      } else if (s + kPickerSlots <= n) {
        next = s + kPickerSlots;
        ++step.state.offset;
        step.scroll = PickerScroll::kUp;
      } else if (row != LastListRow(n)) {
        next = n;
        ++step.state.offset;
        step.scroll = PickerScroll::kUp;
      }
      break;
  }
  return step;
}

}  // namespace veldrix::table_dialogs
