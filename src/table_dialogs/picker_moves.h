// The file picker's selection and scrolling, as pure functions of the list size and a key.
//
// Items are numbered 1..count, four to a list row: item i stands in list row (i - 1) / 4 + 1,
// column slot (i - 1) % 4 + 1. The window shows eight list rows; `offset` list rows are hidden
// above it. While offset is above 0 the selection is always on the window's bottom row.
#pragma once

namespace veldrix::table_dialogs {

inline constexpr int kPickerSlots = 4;
inline constexpr int kPickerWindowRows = 8;

struct PickerState {
  int count = 0;     // names in the list
  int selected = 1;  // 1..count
  int offset = 0;    // list rows scrolled out above the window

  bool operator==(const PickerState&) const = default;
};

enum class PickerMove { kLeft, kRight, kUp, kDown };

// How the window moves with a step: kUp shifts the rows up (the Down key, a new row appears at
// the bottom), kDown shifts them down (the Up key, a new row appears at the top).
enum class PickerScroll { kNone, kUp, kDown };

struct PickerStep {
  PickerState state;
  PickerScroll scroll = PickerScroll::kNone;
};

inline int PickerListRow(int item) {
  return (item - 1) / kPickerSlots + 1;
}
inline int PickerSlot(int item) {
  return (item - 1) % kPickerSlots + 1;
}

PickerStep NextPickerState(const PickerState& state, PickerMove move);

}  // namespace veldrix::table_dialogs
