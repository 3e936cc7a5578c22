/*
 * Works out where the cursor goes after a key, without touching the screen. Enter, Tab, "<", ">"
 * and Ctrl+PgDn set the column and let one stepping rule walk on to a column that may be stopped
 * in; the row keys change only the row and do their own wrapping. The key is stored before any
 * step because the rule reads it.
 */
#include "keyboard_table/grid_moves.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;
using platform::IsExtended;

bool IsStop(const GridBounds& b, int column) {
  return column >= 0 && static_cast<size_t>(column) < b.stops.size() &&
         b.stops[static_cast<size_t>(column)];
}

void StepRule(const GridBounds& b, GridPosition& p, int d) {
  // Columns that are not shown are skipped; a grid with none to stop on stays put.
  for (int guard = 0; guard <= (b.last_row + 1) * (b.last_column + 1); ++guard) {
    p.CurrentColumn += d;
    if (p.CurrentColumn < 1) {
      p.CurrentColumn = b.last_column;
      --p.CurrentRow;
    } else if (p.CurrentColumn > b.last_column) {
      p.CurrentColumn = 1;
      ++p.CurrentRow;
    }
    // Enter past the last cell avoids the corner: in a 13 x 13 grid the step from (13, 13) gives
    // (14, 1), which becomes (1, 2). Tab from (1, 2) reaches the corner and goes on to (13, 13).
    const bool tab = p.LastKey.ascii == '\t';
    if (p.CurrentRow > b.last_row && p.CurrentColumn == 1 && !tab) {
      p.CurrentRow = 1;
      p.CurrentColumn = 2;
    } else if (p.CurrentRow == 1 && p.CurrentColumn == 1 && tab) {
      p.CurrentRow = b.last_row;
      p.CurrentColumn = b.last_column;
    } else if (p.CurrentRow < 1) {
      p.CurrentRow = b.last_row;
    } else if (p.CurrentRow > b.last_row) {
      p.CurrentRow = 1;
    }
    if (IsStop(b, p.CurrentColumn)) break;
  }
  p.FieldCursor = 1;
}

}  // namespace

GridPosition OpenGridPosition(const GridBounds& bounds, GridPosition p) {
  if (p.CurrentColumn == 0) p.CurrentColumn = 2;
  if (p.CurrentRow == 0) p.CurrentRow = 1;
  if (p.FirstShownRow == 0) p.FirstShownRow = p.CurrentRow;
  if (p.FirstShownCharacter == 0) p.FirstShownCharacter = 1;
  // Stepping back first lets the forward step test the stored column itself: 2 becomes 1, then 2
  // again, or a later column if 2 is no stop.
  --p.CurrentColumn;
  StepRule(bounds, p, 1);
  return p;
}

GridStep NextGridPosition(const GridBounds& b, GridPosition p, platform::PcKey key) {
  p.LastKey = key;
  int& row = p.CurrentRow;
  int& column = p.CurrentColumn;
  const int old_row = row;
  if (key.ascii == '\r') {
    StepRule(b, p, 1);
  } else if (key.ascii == '\t') {
    StepRule(b, p, -1);
  } else if (IsExtended(key, scan::kUp)) {
    row = row <= (column == 1 ? 2 : 1) ? b.last_row : row - 1;
  } else if (IsExtended(key, scan::kDown)) {
    row = row >= b.last_row ? (column == 1 ? 2 : 1) : row + 1;
  } else if (IsExtended(key, scan::kPgUp)) {
    if (row == 1 || (column == 1 && row <= 2)) {
      row = b.last_row;
    } else {
      // With height 5, row 8 goes to 3 and row 4 to -1, which is raised to 1, or to 2 in the label
      // column.
      row -= b.height;
      if (column == 1 && row <= 2) row = 2;
      if (row < 1) row = 1;
    }
  } else if (IsExtended(key, scan::kPgDn)) {
    row = row == b.last_row ? (column == 1 ? 2 : 1) : std::min(row + b.height, b.last_row);
  } else if (key.ascii == '<') {
    column = row == 1 ? 1 : 0;
    StepRule(b, p, 1);
  } else if (key.ascii == '>') {
    column = b.last_column - 1;
    StepRule(b, p, 1);
  } else if (IsExtended(key, scan::kCtrlPgUp)) {
    // The zeros make OpenGridPosition fill in its first-opening defaults.
    p.FirstShownRow = 0;
    p.CurrentRow = 0;
    p.CurrentColumn = 0;
    p.FirstShownCharacter = 0;
    return {OpenGridPosition(b, p), true};
  } else if (IsExtended(key, scan::kCtrlPgDn)) {
    row = b.last_row;
    column = b.last_column - 1;
    StepRule(b, p, 1);
  }
  const bool vertical = IsExtended(key, scan::kUp) || IsExtended(key, scan::kDown) ||
                        IsExtended(key, scan::kPgUp) || IsExtended(key, scan::kPgDn);
  // Row moves bypass StepRule, so the field cursor goes back to 1 here.
  if (vertical && row != old_row) p.FieldCursor = 1;
  return {p, false};
}

}  // namespace veldrix::keyboard_table
