// The picker's moves as a decision table: for each list size, where every key takes every
// reachable selection, and when the window scrolls.
#include <gtest/gtest.h>

#include <vector>

#include "table_dialogs/picker_moves.h"

namespace veldrix::table_dialogs {
namespace {

constexpr PickerScroll kNo = PickerScroll::kNone;
constexpr PickerScroll kRowsUp = PickerScroll::kUp;
constexpr PickerScroll kRowsDown = PickerScroll::kDown;

const char* Name(PickerMove move) {
  switch (move) {
    case PickerMove::kLeft:
      return "Left";
    case PickerMove::kRight:
      return "Right";
    case PickerMove::kUp:
      return "Up";
    case PickerMove::kDown:
      return "Down";
  }
  return "?";
}

// Targets of one key for every item 1..count of an unscrolled window; none of them scrolls.
struct UnscrolledRow {
  int count;
  PickerMove move;
  std::vector<int> targets;
};

TEST(PickerMoves, UnscrolledWindow) {
  using enum PickerMove;
  const UnscrolledRow table[] = {
      // One to four names: Up and Down never move, Left and Right wrap within the row.
      {1, kLeft, {1}},
      {1, kRight, {1}},
      {1, kUp, {1}},
      {1, kDown, {1}},
      {2, kLeft, {2, 1}},
      {2, kRight, {2, 1}},
      {2, kUp, {1, 2}},
      {2, kDown, {1, 2}},
      {3, kLeft, {3, 1, 2}},
      {3, kRight, {2, 3, 1}},
      {3, kUp, {1, 2, 3}},
      {3, kDown, {1, 2, 3}},
      {4, kLeft, {4, 1, 2, 3}},
      {4, kRight, {2, 3, 4, 1}},
      {4, kUp, {1, 2, 3, 4}},
      {4, kDown, {1, 2, 3, 4}},
      // 30 names: list row 8 holds only 29 and 30.
      {30, kLeft, {4,  1,  2,  3,  8,  5,  6,  7,  12, 9,  10, 11, 16, 13, 14,
                   15, 20, 17, 18, 19, 24, 21, 22, 23, 28, 25, 26, 27, 30, 29}},
      {30, kRight, {2,  3,  4,  1,  6,  7,  8,  5,  10, 11, 12, 9,  14, 15, 16,
                    13, 18, 19, 20, 17, 22, 23, 24, 21, 26, 27, 28, 25, 30, 29}},
      {30, kUp, {29, 30, 27, 28, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
      {30, kDown, {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                   20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 3,  4,  29, 30}},
      // 31 names: the most for which Up on the first row still wraps.
      {31, kUp, {29, 30, 31, 28, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}},
      // 32 names: eight full rows; Up on row 1 and Down on row 8 do nothing.
      {32, kUp, {1,  2,  3,  4,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
      {32, kDown, {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                   21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 29, 30, 31, 32}},
      // 34 and 40 names, rows 1 to 7 (row 8 scrolls, below).
      {34, kUp, {1,  2,  3,  4,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
      {34, kDown, {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
      {40, kLeft, {4,  1,  2,  3,  8,  5,  6,  7,  12, 9,  10, 11, 16, 13, 14, 15,
                   20, 17, 18, 19, 24, 21, 22, 23, 28, 25, 26, 27, 32, 29, 30, 31}},
      {40, kUp, {1,  2,  3,  4,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
      {40, kDown, {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
  };
  for (const UnscrolledRow& row : table) {
    for (size_t i = 0; i < row.targets.size(); ++i) {
      PickerState from{row.count, static_cast<int>(i) + 1, 0};
      PickerStep step = NextPickerState(from, row.move);
      EXPECT_EQ(step.state, (PickerState{row.count, row.targets[i], 0}))
          << row.count << " names, " << Name(row.move) << " on " << from.selected << " gave "
          << step.state.selected << " offset " << step.state.offset;
      EXPECT_EQ(step.scroll, kNo) << row.count << " names, " << Name(row.move) << " on "
                                  << from.selected;
    }
  }
}

// One key on one state, where the window scrolls or stands scrolled.
struct ScrollRow {
  int count;
  int selected, offset;
  PickerMove move;
  int to_selected, to_offset;
  PickerScroll scroll;
};

TEST(PickerMoves, BottomRowAndScrolledWindow) {
  using enum PickerMove;
  const ScrollRow table[] = {
      // 34 names: Down on row 8 scrolls; a short next row is reached at its last item.
      {34, 29, 0, kDown, 33, 1, kRowsUp},
      {34, 30, 0, kDown, 34, 1, kRowsUp},
      {34, 31, 0, kDown, 34, 1, kRowsUp},
      {34, 32, 0, kDown, 34, 1, kRowsUp},
      {34, 33, 1, kUp, 29, 0, kRowsDown},
      {34, 34, 1, kUp, 30, 0, kRowsDown},
      {34, 33, 1, kDown, 33, 1, kNo},
      {34, 34, 1, kDown, 34, 1, kNo},
      {34, 33, 1, kLeft, 34, 1, kNo},
      {34, 34, 1, kLeft, 33, 1, kNo},
      {34, 33, 1, kRight, 34, 1, kNo},
      {34, 34, 1, kRight, 33, 1, kNo},
      // 40 names: two scrolls down from row 8, and the same two back before the highlight
      // moves up.
      {40, 29, 0, kDown, 33, 1, kRowsUp},
      {40, 32, 0, kDown, 36, 1, kRowsUp},
      {40, 33, 1, kDown, 37, 2, kRowsUp},
      {40, 36, 1, kDown, 40, 2, kRowsUp},
      {40, 37, 2, kDown, 37, 2, kNo},
      {40, 40, 2, kDown, 40, 2, kNo},
      {40, 37, 2, kUp, 33, 1, kRowsDown},
      {40, 33, 1, kUp, 29, 0, kRowsDown},
      {40, 29, 0, kUp, 25, 0, kNo},
      {40, 35, 1, kLeft, 34, 1, kNo},
      {40, 33, 1, kLeft, 36, 1, kNo},
      {40, 40, 2, kRight, 37, 2, kNo},
      {40, 38, 2, kRight, 39, 2, kNo},
  };
  for (const ScrollRow& row : table) {
    PickerStep step = NextPickerState({row.count, row.selected, row.offset}, row.move);
    EXPECT_EQ(step.state, (PickerState{row.count, row.to_selected, row.to_offset}))
        << row.count << " names, " << Name(row.move) << " on " << row.selected << " (offset "
        << row.offset << ") gave " << step.state.selected << " offset " << step.state.offset;
    EXPECT_EQ(step.scroll, row.scroll)
        << row.count << " names, " << Name(row.move) << " on " << row.selected;
  }
}

}  // namespace
}  // namespace veldrix::table_dialogs
