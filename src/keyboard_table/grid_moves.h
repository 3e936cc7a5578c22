// The grid editor's moves between cells, as pure functions of the position and a key.
#pragma once

#include <vector>

#include "keyboard_table/keyboard_table_state.h"
#include "platform/platform.h"

namespace veldrix::keyboard_table {

struct GridBounds {
  int last_row = 1;
  int last_column = 1;
  int height = 1;           // rows of the window: what PgUp and PgDn move by
  std::vector<bool> stops;  // index 1..last_column: the cursor may stop in this column
};

// The position as the editor opens: the defaults of a first opening (row 1, column 2, the
// window at its start), then the first cell the cursor may stop in from there.
GridPosition OpenGridPosition(const GridBounds& bounds, GridPosition position);

struct GridStep {
  GridPosition position;
  bool reopened = false;  // Ctrl+PgUp went back to the start: the window is drawn again
};

// The move for the key that ended a cell's edit (it becomes LastKey): Enter the next cell,
// Tab the one before, Up/Down/PgUp/PgDn by rows (the label column keeps off the corner),
// "<" the row's first cell, ">" its last, Ctrl+PgUp the start, Ctrl+PgDn the last cell.
GridStep NextGridPosition(const GridBounds& bounds, GridPosition position, platform::PcKey key);

}  // namespace veldrix::keyboard_table
