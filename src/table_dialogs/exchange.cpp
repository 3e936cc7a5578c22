#include "table_dialogs/exchange.h"

#include <string>

#include "console/boxes.h"
#include "console/sound.h"
#include "console/video.h"

namespace veldrix::table {

void TransposeTable(TableState& state) {
  const TableGrid old = state.ActiveTable;
  const int old_rows = state.RowCount;
  const int old_columns = state.ColumnCount;
  state.ReplaceTable(old_columns, old_rows);
  for (int i = 0; i <= state.RowCount; ++i) {
    for (int j = 0; j <= state.ColumnCount; ++j) state.ActiveTable.Cell(i, j) = old.Cell(j, i);
  }
  state.TableExchanged = state.TableExchanged == console::kFalse ? console::kTrue : console::kFalse;
}

void ExchangeRowsColumns(console::Console& console, TableState& state) {
  TransposeTable(state);
  console::DRAWBOX(console, 7, 2, 15, 0, 10, 10, 13, 71);
  const std::string rows = " " + std::to_string(state.RowCount);
  const std::string columns = " " + std::to_string(state.ColumnCount);
  console::PRINTAT(console,
                   "Previous table had values for" + columns + " rows and" + rows + " columns.", 0,
                   11, 15, 15);
  console::PRINTAT(
      console, "New table has exchanged values for" + rows + " rows and" + columns + " columns.", 0,
      12, 13, 15);
  console::DELAY(console, 2);
}

}  // namespace veldrix::table
