// The check that decides whether the keyboard table may become the active table, and the copy.
#pragma once

#include "console/console.h"
#include "keyboard_table/keyboard_table_state.h"
#include "table/active_table.h"

namespace veldrix::keyboard_table {

struct KeyboardTableCheck {
  int rows = 0;         // data rows: the last row label's row, minus 1
  int columns = 0;      // data columns: the last column label's column, minus 1
  bool NoData = false;  // the first data cell is empty, or no data row or no data column
  bool TooFewPoints = false;
  bool ZeroColumnTotal = false;
  bool ZeroRowTotal = false;
  bool CheckFailed = false;
};

// Checks the keyboard table. Every empty cell the column and row passes visit becomes "0",
// whether the check passes or not; totals are rounded to whole numbers after each addition.
KeyboardTableCheck CheckKeyboardTable(table::TableGrid& kt);

// The line of the error notice for a failed check; nullptr when the check passed.
const char* CheckFailureText(const KeyboardTableCheck& check);

// Runs the check; on success replaces the active table by a copy of the keyboard table titled
// with the keyboard title and named "TEMPFILE.VEL", and says so; otherwise shows the error
// notice and changes nothing of the active table. True when the table was made active.
bool ActivateKeyboardTable(console::Console& console, KeyboardTableState& state,
                           table::TableState& table);

}  // namespace veldrix::keyboard_table
