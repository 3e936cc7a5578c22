/*
 * Works out how a key changes the cursor and the marked block while a table is browsed. A scan
 * code becomes a BrowseKey, NextBrowseState answers with a new state and perhaps an exit key or a
 * buzz, and the view functions derive the first column and the highlight from a state. With the
 * anchor set, the cursor column is one past the highlight's right edge.
 */
#include "table_dialogs/browse_moves.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace veldrix::table_dialogs {

BrowseKey BrowseKeyForScan(int scan) {
  namespace sc = platform::scan;
  switch (scan) {
    case sc::kEsc:
      return BrowseKey::kEsc;
    case sc::kEnter:
      return BrowseKey::kEnter;
    case sc::kUp:
      return BrowseKey::kUp;
    case sc::kDown:
      return BrowseKey::kDown;
    case sc::kLeft:
      return BrowseKey::kLeft;
    case sc::kRight:
      return BrowseKey::kRight;
    default:
      return BrowseKey::kOther;
  }
}

BrowseStep NextBrowseState(const BrowseState& state, BrowseKey key) {
  BrowseStep step{state};
  BrowseState& next = step.state;
  table::TableBlock& block = next.block;
  const bool rows_move = state.import_mode;

  switch (key) {
    case BrowseKey::kEsc:
      step.exit_key = kExitEsc;
      break;
    case BrowseKey::kEnter:
      if (!state.import_mode) break;
      if (state.anchor_set) {
        step.exit_key = kExitEnter;
      } else {
        next.anchor_set = true;
        // Anchored at column 3, nothing is highlighted yet, as the highlight ends at column 2;
        // Right moves to column 4 and highlights column 3.
        block = {state.row, state.column, state.row, state.column};
      }
      break;
    case BrowseKey::kUp:
      if (!rows_move) break;
      if (state.row == block.top) {
        step.buzz = true;
        break;
      }
      --next.row;
      block.bottom = std::max(0, block.bottom - 1);
      break;
    case BrowseKey::kDown:
      if (!rows_move) break;
      if (state.row == state.rows) {
        step.buzz = true;
        break;
      }
      ++next.row;
      if (state.anchor_set)
        ++block.bottom;
      else
        block.bottom = next.row;
      break;
    case BrowseKey::kLeft:
      if (state.column == block.left) {
        step.buzz = true;
        break;
      }
      // Stepping back from past the end keeps the column: with 5 columns it stays 5, and the
      // block's right edge goes from 5 to 4.
      if (state.past_end)
        next.past_end = false;
      else
        --next.column;
      if (state.anchor_set) block.right = std::max(0, block.right - 1);
      break;
    case BrowseKey::kRight:
      if (state.past_end || (!state.anchor_set && state.column == state.columns)) {
        step.buzz = true;
        break;
      }
      // Only an anchored block gets here. The column stays at the last one, and the flag lets the
      // block take that column in.
      if (state.column == state.columns) {
        next.past_end = true;
        block.right = state.columns;
      } else {
        ++next.column;
        if (state.anchor_set) block.right = next.column - 1;
      }
      break;
    case BrowseKey::kOther:
      break;
  }
  return step;
}

// Column 5 gives 1 and column 6 gives 2, so the cursor is at most the fifth column in view.
int FirstViewColumn(const BrowseState& state) {
  return state.column >= 5 ? state.column - 4 : 1;
}

bool IsHighlighted(const BrowseState& state, int row, int column) {
  if (!state.anchor_set) return false;
  const int right = state.past_end ? state.columns : state.column - 1;
  return row >= state.block.top && row <= state.block.bottom && column >= state.block.left &&
         column <= right;
}

}  // namespace veldrix::table_dialogs
