// The browse view's cursor, block selection and scrolling, as pure functions of the state and
// a key.
//
// Indices are the table's: row 0 holds the column labels, column 0 the row labels. In import
// mode the first Enter sets the anchor; the block then runs from the anchor row to the cursor
// row and from the anchor column to the column left of the cursor (to the last column while the
// cursor stands past the end).
#pragma once

#include "table/table_block.h"

namespace veldrix::table_dialogs {

// What an import-mode browse leaves for the caller.
struct BrowseSelection {
  table::TableBlock ImportBlock;
  int BrowseExitKey = 0;  // scan code of the ending key: 1 Esc, 28 Enter
};

inline constexpr int kExitEsc = 1;
inline constexpr int kExitEnter = 28;

struct BrowseState {
  int rows = 0;  // RowCount, ColumnCount of the table
  int columns = 0;
  bool import_mode = false;
  int row = 0;  // cursor cell
  int column = 0;
  bool anchor_set = false;
  bool past_end = false;  // shown one slot right of the last column
  table::TableBlock block;
  bool operator==(const BrowseState&) const = default;
};

enum class BrowseKey { kEsc, kEnter, kUp, kDown, kLeft, kRight, kOther };

BrowseKey BrowseKeyForScan(int scan);

struct BrowseStep {
  BrowseState state;
  bool buzz = false;  // a refused move
  int exit_key = 0;   // kExitEsc or kExitEnter when the interaction ends
};

BrowseStep NextBrowseState(const BrowseState& state, BrowseKey key);

// The data column shown in slot 1; slots 1 to 5 show it and the four after it.
int FirstViewColumn(const BrowseState& state);

// Whether a cell is shown highlighted.
bool IsHighlighted(const BrowseState& state, int row, int column);

}  // namespace veldrix::table_dialogs
