#include "keyboard_table/import_active_file.h"

#include "console/video.h"
#include "keyboard_table/position_imported_data.h"
#include "table_dialogs/browse_table.h"
#include "table_dialogs/table_view.h"

namespace veldrix::keyboard_table {

void ImportActiveFile(console::Console& console, KeyboardTableState& state,
                      table::TableState& table) {
  int top = table::TableViewBackdrop(console, table);
  console::Locate(console, top + 4, 1, 0);
  table::BrowseSelection selection;
  table::BrowseTable(console, table, top + 4, true, selection);
  if (selection.BrowseExitKey != table::kExitEnter) return;
  PositionImportedData(console, table.ActiveTable, state.KeyboardTable, selection.ImportBlock,
                       state.KeyboardTitle);
}

}  // namespace veldrix::keyboard_table
