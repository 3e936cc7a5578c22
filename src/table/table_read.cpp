#include "table/table_read.h"

#include <utility>

#include "table/table_bounds.h"

namespace veldrix::table {

void ApplyTableRead(TableState& state, const TableRead& read) {
  if (read.rows) state.RowCount = *read.rows;
  if (read.columns) state.ColumnCount = *read.columns;
  if (!read.accepted()) {
    state.TableActive = false;
    return;
  }
  state.ActiveTable = read.grid;
  state.TableActive = true;
  // Works on the counts and cells just stored, so it must come after both.
  ComputeTableStatistics(state);
  state.TableExchanged = false;
}

bool GridFitsBound(const TableGrid& grid) {
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      if (!ItemFitsBound(grid.Cell(r, c))) return false;
    }
  }
  return true;
}

void RefuseOverlong(TableRead& read) {
  if (!read.accepted() || GridFitsBound(read.grid)) return;
  read.verdict = ReadVerdict::kRefused;
  read.reason = ItemTooLongMessage();
}

void RefuseUnchartable(TableRead& read, const CellNamer& name) {
  if (!read.accepted()) return;
  if (auto why = UnchartableValue(read.grid, name)) {
    read.verdict = ReadVerdict::kRefused;
    read.reason = std::move(*why);
  }
}

}  // namespace veldrix::table
